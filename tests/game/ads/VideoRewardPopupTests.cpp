/*
 * Tests the three pop-ups around a rewarded video: the offer, the reward and the give-up. The
 * fixture puts the view manager and the pop-ups into one engine world; a test opens a pop-up
 * through the view manager, presses buttons on its view and lets harness time pass so that it can
 * open or close. In the full flow a confirmed offer starts a video, ads events report how it
 * ended, and that decides which pop-up is left open. Other tests cover the effect chosen for a
 * prize id and the layouts' bindings and sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/hub/rewards/VideoGiveupView.h"
#include "game/hub/rewards/VideoGiveupViewController.h"
#include "game/hub/rewards/VideoOfferView.h"
#include "game/hub/rewards/VideoOfferViewController.h"
#include "game/hub/rewards/VideoRewardView.h"
#include "game/hub/rewards/VideoRewardViewController.h"
#include "tests/game/ads/AdTestWorld.h"

namespace Brisolo::ads_test {
namespace {

using UI::CCollectFXType;

class VideoPopupTest : public AdWorld {
protected:
    VideoPopupTest() {
        Engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
        Place("prefabs/ViewManager");
        reward = Place("ui/VideoRewardPopup")->GetComponent<UI::VideoRewardViewController>();
        giveup = Place("ui/VideoGiveupPopup")->GetComponent<UI::VideoGiveupViewController>();
        offer = Place("ui/VideoOfferPopup")->GetComponent<UI::VideoOfferViewController>();
        harness.Step();
    }

    ViewManager& Views() { return *ViewManager::GetInstance(); }
    UI::VideoRewardView& RewardView() { return *reward->gameObject().GetComponent<UI::VideoRewardView>(); }
    // Gives the type names of the open views in the order the view manager holds them. Comparing
    // the result with a one-name list therefore also proves that no other view is open.
    std::vector<std::string> OpenViews() {
        std::vector<std::string> open;
        for (ViewController* view : Views().GetSubscribedViewControllers())
            if (view->IsViewOpenned()) open.push_back(view->GetType().Name());
        return open;
    }

    // Looked up on the placed pop-ups and not owned here, so they are valid only as long as those
    // objects exist.
    UI::VideoRewardViewController* reward = nullptr;
    UI::VideoGiveupViewController* giveup = nullptr;
    UI::VideoOfferViewController* offer = nullptr;
};

TEST(VideoRewardEffectTest, TheCollectEffectFollowsThePrizeMachinesCurrentPrize) {
    struct Case {
        const char* prizeId;
        CCollectFXType effect;
    };
    // The id is matched by the letters it contains, and case matters: "SC_upper" gives Empty.
    // "schc" contains both "sc" and "hc" and gives SoftCurrency, so the soft currency match wins.
    const Case cases[] = {
        {"tier2_sc", CCollectFXType::SoftCurrency}, {"hc_pack", CCollectFXType::HardCurrency},
        {"schc", CCollectFXType::SoftCurrency},     {"SC_upper", CCollectFXType::Empty},
        {"prize_1", CCollectFXType::Empty},         {"", CCollectFXType::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prizeId);
        EXPECT_EQ(UI::VideoRewardView::CollectEffectForPrize(c.prizeId), c.effect);
    }
}

TEST_F(VideoPopupTest, TheCloseActionRunsOnceAfterTheClosingAndTheRewardImageComesBack) {
    int actions = 0;
    Views().PopViewController<UI::VideoRewardViewController>();
    // The image is hidden and the action set while the pop-up is still opening; both have to last
    // until it closes.
    reward->ShowRewardImage(false);
    reward->SetOnCloseViewAction([&] { ++actions; });
    harness.RunFor(0.5);
    ASSERT_TRUE(reward->IsViewOpenned());
    EXPECT_FALSE(RewardView().rewardImage->activeSelf());

    RewardView().confirmButton->Click();
    harness.Step();
    EXPECT_EQ(actions, 0);  // still sliding out
    harness.RunFor(1);
    EXPECT_FALSE(reward->IsViewOpenned());
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(RewardView().rewardImage->activeSelf());

    // The second round sets no action. The count staying at 1 shows that the first close used the
    // action up instead of keeping it for later openings.
    Views().PopViewController<UI::VideoRewardViewController>();
    harness.RunFor(0.5);
    RewardView().confirmButton->Click();
    harness.RunFor(1);
    EXPECT_EQ(actions, 1);
}

TEST_F(VideoPopupTest, TheFreeGemOfferGrantsOneGemForAWatchedVideoAndEndsInTheMatchingPopup) {
    // The profile and the ads are placed before the economy manager is fetched, since the test
    // reads the gem balance through it.
    PlaceProfile(0);
    PlaceAds();
    auto& economy = *Managers::PlayerEconomyManager::GetInstance();
    auto& view = *offer->gameObject().GetComponent<UI::VideoOfferView>();
    struct Case {
        const char* label;
        bool rewarded;
        std::string endsIn;
    };
    const Case cases[] = {{"watched", true, "VideoRewardViewController"},
                          {"closed early", false, "VideoGiveupViewController"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Views().PopViewController<UI::VideoOfferViewController>();
        harness.RunFor(0.5);
        // Both cases run in the same world, so balance and video count carry over. They are noted
        // before the press and only the difference is checked.
        const int gems = economy.HcAmount();
        const int videos = ads->Count("video");
        ads->rewardedAvailable = true;
        view.confirmButton->Click();
        ASSERT_EQ(ads->Count("video"), videos + 1);
        const auto impressions = Sent("U", "vm_ads_impression");
        ASSERT_FALSE(impressions.empty());
        // The newest impression is the one this press caused, and its last parameter names the
        // place the video was offered.
        EXPECT_EQ(std::get<std::string>(impressions.back().parameters.back().second), "HomeScreen~FreeHC");
        // The reward event comes before the close event. A video closed early raises only the
        // close event, which has to lead to the give-up pop-up and leave the balance as it was.
        if (c.rewarded) ads->onRewardedVideoRewarded.Raise({"DefaultRewardedVideo", "Reward", 1});
        ads->onRewardedVideoClosed.Raise();
        harness.RunFor(3);
        EXPECT_EQ(economy.HcAmount(), gems + (c.rewarded ? 1 : 0));
        // This also checks that the offer itself has closed by now.
        EXPECT_EQ(OpenViews(), std::vector<std::string>{c.endsIn});

        // Its confirm button closes whichever pop-up it was.
        auto* endView = Views().GetViewController(c.endsIn);
        auto* button = c.rewarded
                           ? RewardView().confirmButton.Get()
                           : endView->gameObject().GetComponent<UI::VideoGiveupView>()->confirmButton.Get();
        button->Click();
        harness.RunFor(1);
        EXPECT_TRUE(OpenViews().empty());
    }

    // Without a video the confirm button changes nothing, and cancel closes the offer.
    Views().PopViewController<UI::VideoOfferViewController>();
    harness.RunFor(0.5);
    // The offer has to stay open after this press, because the cancel button is still needed to
    // close it.
    ads->rewardedAvailable = false;
    const int videos = ads->Count("video");
    view.confirmButton->Click();
    EXPECT_EQ(ads->Count("video"), videos);
    view.cancelButton->Click();
    harness.RunFor(1);
    EXPECT_TRUE(OpenViews().empty());
}

TEST_F(VideoPopupTest, TheLayoutsOpenCleanlyWithReadableTextAndLargeEnoughButtons) {
    const std::vector<std::string> keys{"ui/VideoRewardPopup", "ui/VideoGiveupPopup", "ui/VideoOfferPopup",
                                        "ui/LocalAdVideo"};
    engine::DocumentSource& documents = *Engine().Service<engine::DocumentSource>();
    // The whole folder is checked once, and the loop below picks out the problems of each key. The
    // colon in the prefix keeps a key from matching a longer one that starts with the same
    // letters.
    const engine::LayoutCheckResult checked =
        engine::CheckLayouts(Engine(), documents, std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "ui");
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_NE(std::find(checked.layouts.begin(), checked.layouts.end(), key), checked.layouts.end());
        for (const std::string& problem : checked.problems) {
            if (problem.starts_with(key + ":")) ADD_FAILURE() << problem;
        }
        // The engine gathers binding problems in one list, so it is emptied first; otherwise
        // problems noted earlier would be blamed on this layout.
        engine::BindingProblems::Of(Engine()).lines.clear();
        engine::SceneObject* root = Place(key);
        ASSERT_NE(root, nullptr);
        if (auto* view = root->GetComponent<ViewController>()) {
            // Without the animation the view need not slide in, so a single step is enough before
            // sizes are read. A layout whose root has no view controller is only placed.
            view->animated = false;
            view->OpenView();
        }
        harness.Step();
        for (const std::string& problem : engine::BindingProblems::Of(Engine()).lines)
            ADD_FAILURE() << problem;
        auto buttons = root->GetComponentsInChildren<engine::Button>(true);
        EXPECT_FALSE(buttons.empty());
        for (engine::Button* button : buttons) {
            const engine::Vec2 size = button->gameObject().GetComponent<engine::RectTransform>()->Size();
            // Both sides have to reach 96, so a button of 200 by 90 fails.
            EXPECT_GE(size.x, 96) << button->gameObject().Path();
            EXPECT_GE(size.y, 96) << button->gameObject().Path();
        }
        // Text that sizes itself is judged by the smallest size it may shrink to: a range of 20 to
        // 60 fails although it could be drawn at 60.
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true))
            EXPECT_GE(text->autoSize ? text->fontSizeMin : text->fontSize, 34) << text->gameObject().Path();
        Engine().DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace Brisolo::ads_test
