/*
 * Checks what the shop shows and what it grants, from tabs and carousel to store packs and the two
 * one-time starter packs. Most tests place the shop alone in a harness world, where a scripted
 * local store answers purchases. They read the balances first, buy, let time run for the answer,
 * and compare the wallet and the written save with the earlier figures. The last test boots the
 * whole game, because it needs the hub's display behind the shop.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/shop/ItemShopView.h"
#include "game/hub/shop/ItemShopViewController.h"
#include "game/hub/shop/ShopController.h"
#include "game/hub/shop/ShopPack.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/StorePurchases.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/game/hub/OfferTestWorld.h"

namespace Brisolo::offers_test {
namespace {

using UI::ItemShopView;
using UI::ItemShopViewController;

// The view comes from the controller and stays null if the layout could not be placed.
class ShopScreenTest : public OfferWorld {
protected:
    ShopScreenTest() {
        shop = PlaceView<ItemShopViewController>("ui/ItemShop");
        view = shop ? shop->View() : nullptr;
    }

    void Open(const std::string& tab) {
        shop->OpenShop(tab);
        harness.RunFor(0.6);
    }
    engine::StoredSettings& Settings() { return *Engine().Service<engine::StoredSettings>(); }
    // Reads the amounts from the written save, not from the running game, so it proves that a
    // grant was stored. A missing save or section gives an empty map, and if an id appeared twice
    // the later entry would win.
    std::map<std::string, int> SavedPowerUps() {
        std::map<std::string, int> amounts;
        auto save = harness.ReadSave();
        if (save && save->powerUpPlayerData && save->powerUpPlayerData->powerUpAmountsList)
            for (const auto& entry : *save->powerUpPlayerData->powerUpAmountsList)
                amounts[entry.id] = entry.amount;
        return amounts;
    }
    // Gives the index of the first active page, or -1 when none is active, so a carousel showing
    // nothing fails a comparison with 0 or 1.
    int ShownPage() {
        for (std::size_t i = 0; i < view->offersObjects.size(); ++i)
            if (view->offersObjects[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // The name is that of a child object in the section. It must exist and carry a ShopPack, since
    // both lookups are dereferenced.
    UI::ShopPack& PackIn(const engine::Ref<engine::SceneObject>& section, const char* name) {
        return *section->FindChild(name)->GetComponent<UI::ShopPack>();
    }

    ItemShopViewController* shop = nullptr;
    ItemShopView* view = nullptr;
};

TEST_F(ShopScreenTest, EachTabShowsOnlyItsSectionUnderItsHeader) {
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* tab;
        bool coin, gem, offer;
        const char* header;
    };
    // The order of the rows matters. The energy tab has no section here, so all three are hidden,
    // and it leaves the header alone: the expected key is the one set by the gem row just before.
    const Case cases[] = {{"offer", false, false, true, "EnergyShopLocaleKey"},
                          {"coin", true, false, false, "SoftCurrencyShopLocaleKey"},
                          {"gem", false, true, false, "HardCurrencyShopLocaleKey"},
                          {"energy", false, false, false, "HardCurrencyShopLocaleKey"}};  // keeps the last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        view->ChangeTabs(c.tab);
        EXPECT_EQ(view->coinSection->activeSelf(), c.coin);
        EXPECT_EQ(view->gemSection->activeSelf(), c.gem);
        EXPECT_EQ(view->offersSection->activeSelf(), c.offer);
        EXPECT_EQ(view->coinTabBig->activeSelf(), c.coin);
        EXPECT_EQ(view->coinTabSmall->activeSelf(), !c.coin);
        // The header is compared by its localization key, so the test does not depend on the
        // language or on the wording.
        EXPECT_EQ(
            view->headerText->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>()->Key(),
            c.header);
    }
}

TEST_F(ShopScreenTest, TheOfferTabButtonShowsFromEightStars) {
    // 7 and 8 sit on either side of the limit. The stars are written straight into the player
    // data, so the button has to be refreshed by the call that follows.
    for (int stars : {0, 7, 8, 20}) {
        SCOPED_TRACE(stars);
        Player().playerData->playerStars = stars;
        shop->CheckForOfferButton();
        EXPECT_EQ(shop->offerButton->activeSelf(), stars > 7);
    }
}

TEST_F(ShopScreenTest, TheStarterPackIsGrantedOnceAndSavedAtOnce) {
    Open("offer");
    const int coins = Wallet().ScAmount(), gems = Wallet().HcAmount();
    // Taken before the purchase, because the expected amounts are built from it.
    const std::map<std::string, int> before = SavedPowerUps();
    view->BuyStarterPack();
    harness.RunFor(1);
    EXPECT_EQ(Wallet().ScAmount(), coins + 1000);
    EXPECT_EQ(Wallet().HcAmount(), gems + 10);
    // The test asks for no save itself, so finding the grant here shows that the purchase wrote
    // it.
    auto saved = harness.ReadSave();
    ASSERT_TRUE(saved && saved->playerData);
    EXPECT_TRUE(saved->playerData->hasCollectedStartedPack);
    EXPECT_EQ(saved->playerData->scAmount, coins + 1000);
    const std::map<std::string, int> after = SavedPowerUps();
    for (const char* key : {"prize_1", "prize_2", "prize_3"}) {
        SCOPED_TRACE(key);
        // A power-up missing from the earlier save counts as 0, so its expected amount is 3. One
        // that stood at 2 would have to reach 5.
        EXPECT_EQ(after.at(key), (before.count(key) ? before.at(key) : 0) + 3);
    }
    EXPECT_TRUE(Managers::StorePurchases::Owns(ItemShopView::kStarterPackId));

    // Moving to the gem tab first makes the next check mean something: the coin section can then
    // be showing only because the delayed switch happened. Together with the second already run,
    // 3.1 seconds have passed by then.
    view->ChangeTabs("gem");
    harness.RunFor(2.1);  // two seconds after the grant the coin tab shows
    EXPECT_TRUE(view->coinSection->activeSelf());
    EXPECT_TRUE(shop->IsViewOpenned());

    view->BuyStarterPack();  // and the grant called directly: nothing more either way
    view->GetStarterPack();
    harness.RunFor(1);
    EXPECT_EQ(Wallet().ScAmount(), coins + 1000);
    // Comparing the whole map with the earlier one shows that no amount changed, not just those of
    // the three prizes.
    EXPECT_EQ(SavedPowerUps(), after);
}

TEST_F(ShopScreenTest, TheEnergyStarterPackIsGrantedOnceAndRemembersItInTheStoredSettings) {
    Open("offer");
    ASSERT_FALSE(ItemShopView::HasCollectedEnergyStarterPack());
    view->BuyEnergyStarterPack();
    harness.RunFor(1);
    // This pack's mark is the number 1 in the stored settings, whereas the other starter pack sets
    // a flag in the player's save.
    EXPECT_EQ(Settings().GetInt(ItemShopView::kEnergyStarterPackKey), 1);
    const auto freeUntil = harness.ReadSave()->playerData->energyFreeTime;
    ASSERT_TRUE(freeUntil.has_value());
    EXPECT_FALSE(freeUntil->empty());

    view->GetEnergyStarterPack();
    view->BuyEnergyStarterPack();
    harness.RunFor(1);
    // An unchanged end time shows that the free period was not extended. The direct grant and the
    // purchase are each refused with a warning, hence the count of 2.
    EXPECT_EQ(harness.ReadSave()->playerData->energyFreeTime, freeUntil);
    EXPECT_EQ(lines.Count(engine::LogLevel::Warning, "energy starter pack was already collected"), 2);
}

TEST_F(ShopScreenTest, ThePacksAreBoughtThroughTheStoreAndEachTransactionGrantsOnce) {
    Open("coin");
    UI::ShopPack& pack = PackIn(view->coinSection, "Pack2");
    EXPECT_EQ(pack.priceText->text(), "R$ 9,90");
    EXPECT_EQ(pack.amount, 3000);
    EXPECT_EQ(pack.amountText->text(), "3,000");
    const int coins = Wallet().ScAmount();

    // A single cancel is scripted, and the first purchase uses it up. The wallet must not move,
    // and the cancelled attempt must not block the purchases that follow.
    script->answers = {Services::LocalStoreAnswer::Cancel};
    pack.Buy();
    harness.RunFor(1);
    EXPECT_EQ(Wallet().ScAmount(), coins);

    pack.Buy();
    pack.Buy();  // pressed again while the store answers: one purchase
    harness.RunFor(1);
    // Two presses in a row add 3000 coins, not 6000, because the second comes while the first is
    // still waiting for its answer.
    EXPECT_EQ(Wallet().ScAmount(), coins + pack.amount);
    EXPECT_EQ(harness.ReadSave()->playerData->scAmount, coins + pack.amount);
    ASSERT_TRUE(Player().storePurchaseData);

    pack.Buy();  // a coin pack is not one-time: a new transaction grants again
    harness.RunFor(1);
    // With the first purchase finished, the same pack may be bought again, which brings the total
    // to 6000 above the start.
    EXPECT_EQ(Wallet().ScAmount(), coins + 2 * pack.amount);

    // Bought while the coin tab is open, so a pack does not depend on its own tab showing. Its
    // amount must go to the gem balance.
    UI::ShopPack& gems = PackIn(view->gemSection, "Pack1");
    const int before = Wallet().HcAmount();
    gems.Buy();
    harness.RunFor(1);
    EXPECT_EQ(Wallet().HcAmount(), before + gems.amount);
}

TEST_F(ShopScreenTest, APackThatCannotBeSoldAsksTheStoreNothing) {
    Open("coin");
    UI::ShopPack& pack = PackIn(view->coinSection, "Pack1");
    const int coins = Wallet().ScAmount();
    // Each pair breaks one rule and keeps the other: an unknown currency with a good amount, then
    // known currencies with zero and with a negative amount. Each must be refused on its own,
    // which gives three errors.
    for (auto [currency, amount] : {std::pair{"diamonds", 10}, std::pair{"sc", 0}, std::pair{"hc", -5}}) {
        pack.currency = currency;
        pack.amount = amount;
        pack.Buy();
    }
    harness.RunFor(1);
    EXPECT_EQ(Wallet().ScAmount(), coins);
    EXPECT_EQ(lines.Count(engine::LogLevel::Error, "is not a pack that can be sold"), 3);
}

TEST_F(ShopScreenTest, TheCarouselSkipsTheStarterPackOnceItIsCollected) {
    // The index is set directly to give a known start. With two pages, left from 0 wraps to 1 and
    // right from 1 wraps back to 0.
    view->currentOfferIndex = 0;
    view->OpenOfferNumber();
    EXPECT_EQ(ShownPage(), 0);
    view->GoToLeftOffer();  // wraps to the last page
    EXPECT_EQ(ShownPage(), 1);
    view->GoToRightOffer();
    EXPECT_EQ(ShownPage(), 0);

    // Once the pack is collected, its page 0 must not appear, and page 1 is shown in its place
    // whichever way the player turns.
    Player().playerData->hasCollectedStartedPack = true;
    view->OpenOfferNumber();
    EXPECT_EQ(ShownPage(), 1);
    view->GoToLeftOffer();  // index 0 shows page 1
    EXPECT_EQ(view->currentOfferIndex, 1);
    EXPECT_EQ(ShownPage(), 1);
}

TEST_F(ShopScreenTest, TheShopOpensAgainAfterItWasClosed) {
    auto* opener = shop->gameObject().GetComponent<UI::ShopController>();
    ASSERT_NE(opener, nullptr);
    opener->OpenShop("gem");
    harness.RunFor(0.6);
    EXPECT_TRUE(shop->IsViewOpenned());
    EXPECT_TRUE(view->gemSection->activeSelf());
    view->CloseView();
    // The closing needs time to finish before the screen reports itself closed and can be opened
    // again.
    harness.RunFor(1.5);
    EXPECT_FALSE(shop->IsViewOpenned());

    // A different tab is asked for the second time, so a shop that merely came back in its old
    // state would fail.
    opener->OpenShop("offer");
    harness.RunFor(0.6);
    EXPECT_TRUE(shop->IsViewOpenned());
    EXPECT_TRUE(view->offersSection->activeSelf());
}

// The game booted to the map for a new player: the display is hidden there, and a shop opened over it
// must not bring it in when it closes; over the lobby the display steps aside and comes back.
TEST(ShopOverTheHubTest, ClosingTheShopShowsTheHubDisplayOnlyWhenItWasShown) {
    test_support::HarnessOptions options;
    options.bootGame = true;
    test_support::Harness harness(options);
    ASSERT_TRUE(harness.RunUntil(
        [] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>(); }, 5));
    ASSERT_EQ(harness.Call("PrivacyIDFAView.AcceptTerms"), "");
    ASSERT_TRUE(harness.RunUntil(
        [] {
            // Start-up passes through scene switches. The references below are taken only once no
            // switch is running and the display, the view manager and the shop all exist.
            auto* switcher = GameSceneManager::GetInstance();
            return UI::HUDView::GetInstance() && switcher && !switcher->IsSwitching() &&
                   ViewManager::GetInstance() &&
                   ViewManager::GetInstance()->GetViewController<ItemShopViewController>();
        },
        60));
    UI::HUDView& hud = *UI::HUDView::GetInstance();
    ItemShopViewController& shop = *ViewManager::GetInstance()->GetViewController<ItemShopViewController>();
    // The hidden pass has to come first, since that is how a new player's map starts. The second
    // pass then brings the display in by hand.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown) {
            Managers::PlayerManager::GetInstance()->playerData->playerStars = 8;
            hud.ToggleVisibility(true);
            harness.RunFor(1);
        }
        ASSERT_EQ(hud.IsEnabled, shown);
        shop.OpenShop("coin");
        harness.RunFor(1);
        ASSERT_TRUE(shop.IsViewOpenned());
        // The display is off while the shop is open in both passes. After the close it must match
        // its state from before the opening, so the shop has to remember that state and cannot
        // simply turn the display on.
        EXPECT_FALSE(hud.IsEnabled);
        shop.View()->CloseView();
        harness.RunFor(2);
        EXPECT_EQ(hud.IsEnabled, shown);
    }
}

}  // namespace
}  // namespace Brisolo::offers_test
