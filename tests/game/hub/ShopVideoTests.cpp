// The shop's free coin and gem videos, pressed on their own tab and answered by the local ad client.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Camera.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/shop/ItemShopViewController.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/services/ads/RewardedVideoButton.h"
#include "game/services/clients/local/LocalAdClient.h"
#include "tests/game/ads/AdTestWorld.h"

namespace Brisolo::ads_test {
namespace {

using Services::LocalAdOutcome;
using UI::ItemShopViewController;

// Builds a world with a wallet, an ad service and the shop, with the local ad client in place
// before the ads are set up. The script is shared with that client, so a test can still change the
// outcomes after the constructor has run.
class ShopVideoTest : public AdWorld {
protected:
    ShopVideoTest() {
        adClient = std::make_shared<Services::LocalAdClient>(Engine());
        adClient->SetScript(script);
        Services::ServiceClients::Of(Engine()).SetAdClient(adClient);
        Engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
        Engine().CreateObject("Sprites").AddComponent<AtlasSpriteLoader>();
        Place("prefabs/ViewManager");
        PlaceProfile(10);
        PlaceAds();
        for (const char* layout :
             {"ui/ItemShop", "ui/VideoOfferPopup", "ui/VideoRewardPopup", "ui/VideoGiveupPopup"})
            Place(layout);
        // One step runs the placed layouts before a test asks the view manager for the shop.
        harness.Step();
    }

    ViewManager& Views() { return *ViewManager::GetInstance(); }
    Managers::PlayerEconomyManager& Wallet() { return *Managers::PlayerEconomyManager::GetInstance(); }
    ItemShopViewController& Shop() { return *Views().GetViewController<ItemShopViewController>(); }
    // Collects the placement from the recorded impression events, one entry per event that carries
    // it. The result therefore shows where a video was counted and also how often. The value must
    // hold a string, or std::get throws.
    std::vector<std::string> Placements() const {
        std::vector<std::string> placements;
        for (const RecordedCall& call : Sent("U", "vm_ads_impression"))
            for (const auto& [key, value] : call.parameters)
                if (key == "vadlocation") placements.push_back(std::get<std::string>(value));
        return placements;
    }

    std::shared_ptr<Services::LocalAdScript> script = std::make_shared<Services::LocalAdScript>();
    std::shared_ptr<Services::LocalAdClient> adClient;
};

// The gains are differences from the balances before the click. rewardPopup also decides the other
// popup: when it is false, the give-up popup is expected.
struct VideoCase {
    const char* name;
    const char* tab;
    LocalAdOutcome outcome;
    const char* placement;
    int coinsGained;
    int gemsGained;
    bool rewardPopup;
};
// GoogleTest finds this function through the namespace of VideoCase, so it must stay beside the
// struct. Without it, a failing case would be printed as raw bytes.
void PrintTo(const VideoCase& c, std::ostream* out) {
    *out << c.name;
}

class ShopVideoCaseTest : public ShopVideoTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ShopVideoCaseTest, TheTabsVideoCreditsItsRewardOnceOnlyWhenWatched) {
    const VideoCase& c = GetParam();
    // The outcome is scripted before the shop opens and before the wait for a video, so it is in
    // place when one is requested.
    script->rewardedVideos = {c.outcome};
    Shop().OpenShop(c.tab);
    harness.RunFor(0.6);
    // Pressing before a video is ready would test the unavailable case instead, so the click waits
    // for up to ten seconds.
    ASSERT_TRUE(harness.RunUntil([&] { return adClient->IsRewardedVideoAvailable(); }, 10));
    const int coins = Wallet().ScAmount();
    const int gems = Wallet().HcAmount();

    const bool coinTab = std::string(c.tab) == "coin";
    auto& button = coinTab ? Shop().rewardedVideoButtonFreeCoins : Shop().rewardedVideoButtonFreeGems;
    ASSERT_TRUE(button);
    button->PerformClick();
    harness.RunFor(12);  // the video, the late-reward grace and the popups' animations

    // The vector must hold exactly one entry, even when the video is closed early: the impression
    // counts the showing, not the reward.
    EXPECT_EQ(Placements(), std::vector<std::string>{c.placement});
    EXPECT_EQ(Wallet().ScAmount() - coins, c.coinsGained);
    EXPECT_EQ(Wallet().HcAmount() - gems, c.gemsGained);
    // Exactly one of the two popups may be open at the end.
    EXPECT_EQ(Views().IsViewOpened("VideoRewardViewController"), c.rewardPopup);
    EXPECT_EQ(Views().IsViewOpened("VideoGiveupViewController"), !c.rewardPopup);
}

// In the late case the reward arrives after the video has closed, yet it must still pay 100 coins
// and open the reward popup, not the give-up one. The case names become part of the test names, so
// they contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Videos, ShopVideoCaseTest,
    ::testing::Values(
        VideoCase{"CoinsWatched", "coin", LocalAdOutcome::Rewarded, "Shop~FreeSC", 100, 0, true},
        VideoCase{"GemsWatched", "gem", LocalAdOutcome::Rewarded, "Shop~FreeHC", 0, 1, true},
        VideoCase{"CoinsRewardedJustAfterTheClose", "coin", LocalAdOutcome::ClosedThenRewarded, "Shop~FreeSC",
                  100, 0, true},
        VideoCase{"CoinsClosedEarly", "coin", LocalAdOutcome::ClosedEarly, "Shop~FreeSC", 0, 0, false},
        VideoCase{"GemsClosedEarly", "gem", LocalAdOutcome::ClosedEarly, "Shop~FreeHC", 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopVideoTest, AVideoThatIsNotAvailableLeavesTheShopAndWalletAlone) {
    // This test lists no outcome of its own and sets the fallback one to a failed load, so no
    // video becomes available.
    script->otherwise = LocalAdOutcome::LoadFailure;
    Shop().OpenShop("coin");
    harness.RunFor(3);
    ASSERT_FALSE(adClient->IsRewardedVideoAvailable());
    const int coins = Wallet().ScAmount();
    // Calls the shop's method directly, past the button, so the shop itself must cope with a
    // missing video. The give-up popup must stay shut as well, since there was no video to give
    // up.
    Shop().ShowFreeCoinsADVideo();
    harness.RunFor(8);
    EXPECT_TRUE(Placements().empty());
    EXPECT_EQ(Wallet().ScAmount(), coins);
    EXPECT_TRUE(Views().IsViewOpened("ItemShopViewController"));
    EXPECT_FALSE(Views().IsViewOpened("VideoRewardViewController"));
    EXPECT_FALSE(Views().IsViewOpened("VideoGiveupViewController"));
}

}  // namespace
}  // namespace Brisolo::ads_test
