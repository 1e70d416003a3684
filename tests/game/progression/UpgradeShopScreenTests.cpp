/*
 * Drives the upgrade shop as a player would, inside a test world with real prefabs, content and a
 * movable clock. A test usually adjusts the profile, record or content, opens the shop, taps an
 * item and presses a button, then reads both the texts on the panel and the saved state. Time
 * passes in two ways: RunFor plays frames so that views and countdowns can react, while advancing
 * the clock skips a long wait and still needs a frame afterwards to be noticed. Installed hooks
 * collect the sounds and count the kitchen refreshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "game/frame/SoundHook.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/CurrencyOfferViewController.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/UpgradeTimerText.h"
#include "game/progression/records/LevelSaveData.h"
#include "game/progression/records/UpgradeSaveData.h"
#include "game/progression/upgrades/SectionShop.h"
#include "game/progression/upgrades/StationRefresh.h"
#include "game/progression/upgrades/UpgradableInfoComponent.h"
#include "game/progression/upgrades/UpgradeShopView.h"
#include "game/progression/upgrades/UpgradeShopViewController.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::upgrade_shop_test {
namespace {

using flow_test::FlowWorld;
using UI::SectionShop;
using UI::UpgradeButton;
using UI::UpgradeShopViewController;

constexpr const char* kCoffeeMachine = "coffeeMachineUpgradable";

class UpgradeShopScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is started and its content loaded before the prefabs are placed and the
        // profile and content are touched.
        world.StartAndLoadContent();
        world.Engine()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationSystem::LocalizationManager>();
        screen = Place("ui/UpgradeShopScreen")->GetComponent<UpgradeShopViewController>();
        ASSERT_NE(screen, nullptr);
        offer = Place("ui/CurrencyOfferPopup")->GetComponent<UI::CurrencyOfferViewController>();
        world.WinFirstSeasons(FlowWorld::kCoffeeShop);
        // Enough for the coffee machine's first price of 250, with no gems, so a test that needs
        // gems sets them itself.
        world.Profile().scAmount = 1000;
        world.Profile().hcAmount = 0;
        // The shop as a player who has been through the upgrade tutorial sees it.
        world.Profile().upgradeTutorialComplete = true;
        SoundHook::Install([this](const std::string& sound) { sounds.push_back(sound); });
        Managers::StationRefresh::Install([this] { ++refreshes; });
        world.Run().RunFor(0.5);
    }

    engine::SceneObject* Place(const std::string& prefab) { return world.PlacePrefab(prefab); }
    // An empty parameter is the ordinary opening. The frames run before the check because the view
    // needs time to count as opened. A failed ASSERT in a helper leaves just the helper, and the
    // test itself goes on.
    void Open(std::any parameter = {}) {
        ViewManager::GetInstance()->OpenViewController<UpgradeShopViewController>(std::move(parameter));
        world.Run().RunFor(0.8);
        ASSERT_TRUE(screen->IsViewOpenned());
    }
    // Closes through the view and waits longer than Open does, so the closing has run to its end
    // before a test opens the shop again.
    void Close() {
        screen->upgradeShopView->CloseView();
        world.Run().RunFor(1.2);
        ASSERT_FALSE(screen->IsViewOpenned());
    }
    UI::UpgradeShopView& View() { return *screen->upgradeShopView; }
    SectionShop& Stations() { return *View().sectionStations->thisSectionPanel; }
    SectionShop& Ingredients() { return *View().sectionIngredients->thisSectionPanel; }
    SectionShop& Decorations() { return *View().sectionDecorations->thisSectionPanel; }
    // The list keeps spare buttons that are hidden, so its size is not the number of items on
    // offer. Filtering on the active ones gives that number.
    static std::vector<UpgradeButton*> Shown(SectionShop& section) {
        std::vector<UpgradeButton*> shown;
        for (const auto& button : section.buttonsList)
            if (button && button->gameObject().activeSelf()) shown.push_back(button.Get());
        return shown;
    }
    // Searches the visible buttons alone, so a spare button still holding an old item is not
    // found. Returns null for an item that is not listed.
    static UpgradeButton* ButtonOf(SectionShop& section, const std::string& key) {
        for (UpgradeButton* button : Shown(section))
            if (button->upgradable->key == Models::Text(key)) return button;
        return nullptr;
    }
    // The frames after the tap let a running countdown update its text, so a test that needs the
    // state before that frame calls OpenUpgrade directly.
    void Tap(SectionShop& section, const std::string& key) {
        UpgradeButton* button = ButtonOf(section, key);
        ASSERT_NE(button, nullptr) << key;
        button->Onclick();
        world.Run().RunFor(0.1);
    }
    int SavedLevel(const std::string& key) {
        return world.Record(FlowWorld::kCoffeeShop).GetUpgradeData(key);
    }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
    // A missing object counts as not shown. The flag is the object's own, so a hidden parent is
    // not noticed here.
    static bool Shows(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeSelf();
    }
    // Returns a reference into the loaded content, so a change made through it is what the next
    // opening reads. Adding to the list can move its elements and leave the reference dangling.
    Models::Upgradable& Content(const std::string& key) {
        for (Models::Upgradable& upgradable : world.Content().upgradables)
            if (upgradable.key == Models::Text(key)) return upgradable;
        throw std::runtime_error("no upgradable " + key);
    }
    // Returns null when the section has no row of that type, and callers use the result without a
    // check.
    UI::UpgradableInfoComponent* Row(SectionShop& section, UI::UpgradableInfoType type) {
        for (const auto& row : section.upgradableInfoComponents)
            if (row && row->type == type) return row.Get();
        return nullptr;
    }

    FlowWorld world;
    // Both pointers refer to components of objects placed in the world, which must stay alive
    // while they are used.
    UpgradeShopViewController* screen = nullptr;
    UI::CurrencyOfferViewController* offer = nullptr;
    std::vector<std::string> sounds;
    int refreshes = 0;
};

TEST_F(UpgradeShopScreenTest, OpensOnTheStationsTabWithEachKindInItsSectionAndNoBeverages) {
    Open();
    EXPECT_TRUE(Stations().gameObject().activeSelf());
    EXPECT_FALSE(Ingredients().gameObject().activeSelf());
    EXPECT_FALSE(Decorations().gameObject().activeSelf());
    EXPECT_TRUE(Shows(Stations().sectionHeaderGroup));
    EXPECT_FALSE(Shows(Stations().sectionUpgradeGroup));

    // Ten buttons exist for six items, so four are spare and hidden.
    EXPECT_EQ(Shown(Stations()).size(), 6u);
    EXPECT_EQ(Stations().buttonsList.size(), 10u) << "ten buttons are made, the unused hidden";
    EXPECT_EQ(Shown(Ingredients()).size(), 6u);
    EXPECT_EQ(Shown(Decorations()).size(), 3u);
    for (SectionShop* section : {&Stations(), &Ingredients(), &Decorations()})
        for (UpgradeButton* button : Shown(*section))
            EXPECT_NE(button->upgradable->upgradableType, Models::UpgradableType::Beverage);
    EXPECT_EQ(Count("kSFXButtonIn"), 1) << "the stations tab is selected once";

    // Selecting another tab has to hide the previous panel as well as show the new one.
    View().sectionDecorations->OnClick();
    EXPECT_TRUE(Decorations().gameObject().activeSelf());
    EXPECT_FALSE(Stations().gameObject().activeSelf());
}

TEST_F(UpgradeShopScreenTest, AnItemWithOneLevelIsNotListedAndASectionOfTwelveMakesTwoMoreButtons) {
    // One level record means there is no next level to buy.
    Content("warmerUpgradable").upgradeLevelInfos.resize(1);
    // A copy, not a reference, because the push_back below may move the list's elements. Six
    // stations less the warmer plus seven extras make the twelve expected.
    Models::Upgradable extra = Content(kCoffeeMachine);
    for (int i = 0; i < 7; ++i) {
        extra.key = "extraStation" + std::to_string(i);
        world.Content().upgradables.push_back(extra);
    }
    Open();
    EXPECT_EQ(ButtonOf(Stations(), "warmerUpgradable"), nullptr);
    EXPECT_EQ(Shown(Stations()).size(), 12u);
    EXPECT_EQ(Stations().buttonsList.size(), 12u);

    Close();
    // Removes the seven extras, which works because they were appended last. The warmer is still
    // cut to one level, so five stations remain.
    world.Content().upgradables.resize(world.Content().upgradables.size() - 7);
    Open();
    EXPECT_EQ(Shown(Stations()).size(), 5u);
    EXPECT_EQ(Stations().buttonsList.size(), 12u) << "the buttons made are kept";
}

TEST_F(UpgradeShopScreenTest, APriceIsGroupedLikeTheWallet) {
    // Index 0 is the price of leaving level 0, the level the machine has here. The change is made
    // before opening so that the panel reads it.
    Content(kCoffeeMachine).upgradeCurrencyCredits.at(0).softCurrency = 1250;
    Open();
    Tap(Stations(), kCoffeeMachine);
    EXPECT_EQ(Stations().scPriceText->text(), "1,250");
}

TEST_F(UpgradeShopScreenTest, BuyingStartsTheCountdownAndItsEndRaisesTheItemToItsNextLevel) {
    Open();
    Tap(Stations(), kCoffeeMachine);
    SectionShop& panel = Stations();
    EXPECT_TRUE(Shows(panel.sectionUpgradeGroup));
    EXPECT_TRUE(Shows(panel.sectionBuyGroup));
    EXPECT_EQ(panel.deliveryTimeTitleText->text->text(), "Delivery Time");
    EXPECT_EQ(panel.idleTimerText->text(), " 05m ");
    EXPECT_EQ(panel.scPriceText->text(), "250");
    EXPECT_FALSE(Shows(panel.hcPrice)) << "no gem price";
    EXPECT_EQ(panel.xpEarnText->text(), "+1");
    EXPECT_EQ(Row(panel, UI::UpgradableInfoType::Speed)->upgradeInfo->text(), "5<color=green>-1s</color>");
    EXPECT_FALSE(Row(panel, UI::UpgradableInfoType::BurnTime)->gameObject().activeSelf());

    // No frame runs between this click and the checks below, so the payment, the switch to the
    // timer and the full five minutes must be in place at once.
    panel.buyButton->Click();
    EXPECT_EQ(world.Profile().scAmount, 750);
    EXPECT_TRUE(panel.isCountingTime);
    EXPECT_TRUE(Shows(panel.timerGroup));
    EXPECT_FALSE(Shows(panel.sectionBuyGroup));
    EXPECT_EQ(panel.timerText->text(), "00h 05m 00s");
    EXPECT_EQ(panel.deliveryTimeTitleText->text->text(), "Delivery Time");
    EXPECT_EQ(Count("kSFXUpgrade"), 1);
    EXPECT_EQ(SavedLevel(kCoffeeMachine), 0) << "the level waits for the upgrade";
    // The row still compares level 0 with level 1, because paying does not raise the level.
    EXPECT_EQ(Row(panel, UI::UpgradableInfoType::Speed)->upgradeInfo->text(), "5<color=green>-1s</color>");
    ASSERT_TRUE(ButtonOf(panel, kCoffeeMachine)->onOffImages[0]);
    EXPECT_FALSE(ButtonOf(panel, kCoffeeMachine)->onOffImages[0]->onImage->activeSelf());

    // The 100 seconds plus the frames' tenth leave about 199.9 of 300, and the fraction is cut
    // off: 3m 19s, not 3m 20s.
    world.Run().Clock().Advance(100);
    world.Run().RunFor(0.1);
    EXPECT_EQ(panel.timerText->text(), "00h 03m 19s");

    // Together with the first jump this passes 300 seconds, so the next frame finishes the upgrade
    // without the shop being reopened.
    world.Run().Clock().Advance(200);
    world.Run().RunFor(0.1);
    EXPECT_FALSE(panel.isCountingTime);
    EXPECT_EQ(SavedLevel(kCoffeeMachine), 1);
    EXPECT_EQ(world.Record(FlowWorld::kCoffeeShop).prestigePoints, 1);
    EXPECT_TRUE(Shows(panel.sectionBuyGroup));
    // The panel has moved on to the step from level 1 to 2, with its own price and change text.
    EXPECT_EQ(panel.scPriceText->text(), "800");
    EXPECT_EQ(Row(panel, UI::UpgradableInfoType::Speed)->upgradeInfo->text(), "4<color=green>-1s</color>");
    EXPECT_TRUE(ButtonOf(panel, kCoffeeMachine)->onOffImages[0]->onImage->activeSelf());
}

TEST_F(UpgradeShopScreenTest, ARunningItemShownAgainReadsInProgressWithItsFullTimeThenTheTimeLeft) {
    Open();
    Tap(Stations(), kCoffeeMachine);
    Stations().buyButton->Click();
    Close();
    // The shop is closed during this minute, so the time left has to come from the saved end time
    // and not from a counter in the panel.
    world.Run().Clock().Advance(60);
    Open();
    Tap(Stations(), kCoffeeMachine);
    SectionShop& panel = Stations();
    // The tap's frame has passed: the countdown already reads the time left.
    EXPECT_EQ(panel.deliveryTimeTitleText->text->text(), "Delivery In Progress");
    EXPECT_EQ(panel.hcToAcelerateAmountText->text(), "10");
    EXPECT_FALSE(Shows(panel.sectionBuyGroup));
    EXPECT_TRUE(Shows(panel.timerGroup));
    // The frames of closing, opening and tapping also use up time, so the expected text is worked
    // out from the saved end instead of being written as a fixed value. It must be under 300 - 60
    // = 240 seconds.
    const auto end = Managers::JsonDateTime::FromText(
        world.Player().GetUpgradeTime(FlowWorld::kCoffeeShop, kCoffeeMachine));
    ASSERT_TRUE(end);
    const double left = (*end - Managers::SaveClock().Now()).TotalSeconds();
    EXPECT_LT(left, 240);
    EXPECT_EQ(panel.timerText->text(), Managers::UpgradeTimerText::Countdown(static_cast<long long>(left)));
    // Called directly, without the frames that Tap runs, to see the text before the countdown's
    // first update.
    panel.OpenUpgrade(*panel.currentUpgradable, -1);
    EXPECT_EQ(panel.timerText->text(), "00h 05m 00s") << "the full duration until the next frame";
}

TEST_F(UpgradeShopScreenTest, ShortOfCoinsTheCurrencyOfferOpensForWhatIsMissingAndNothingIsBought) {
    // The price is 250, so the purchase is 50 short.
    world.Profile().scAmount = 200;
    Open();
    Tap(Stations(), kCoffeeMachine);
    Stations().buyButton->Click();
    world.Run().RunFor(0.8);
    EXPECT_TRUE(offer->IsViewOpenned());
    EXPECT_EQ(world.Profile().scAmount, 200);
    EXPECT_FALSE(Stations().isCountingTime);
    EXPECT_FALSE(world.Player().CheckUpgradeInProgress(FlowWorld::kCoffeeShop, kCoffeeMachine));
    EXPECT_TRUE(Shows(Stations().sectionBuyGroup)) << "the section keeps its state";
}

TEST_F(UpgradeShopScreenTest, TheGemSkipShortOfGemsOffersThemAndWithTenTakesTenAndFinishes) {
    Open();
    Tap(Stations(), kCoffeeMachine);
    Stations().buyButton->Click();
    // One gem below the price of 10, to test the boundary.
    world.Profile().hcAmount = 9;
    Stations().skipWaitingHCButton->Click();
    world.Run().RunFor(0.8);
    EXPECT_TRUE(offer->IsViewOpenned());
    EXPECT_EQ(world.Profile().hcAmount, 9);
    EXPECT_TRUE(Stations().isCountingTime) << "the countdown keeps running";
    // The offer is closed and given time to go before the second attempt, which is made on the
    // shop itself.
    offer->CloseView(false);
    world.Run().RunFor(0.5);

    // 25 - 10 leaves 15, which shows that the fixed price is taken and not the whole balance.
    world.Profile().hcAmount = 25;
    Stations().skipWaitingHCButton->Click();
    EXPECT_EQ(world.Profile().hcAmount, 15);
    EXPECT_FALSE(Stations().isCountingTime);
    EXPECT_EQ(SavedLevel(kCoffeeMachine), 1);
    EXPECT_TRUE(Shows(Stations().sectionBuyGroup));
    EXPECT_FALSE(Shows(Stations().timerGroup));
}

TEST_F(UpgradeShopScreenTest, TheVideoSkipsActionFinishesOnlyWhileTheCountdownRuns) {
    Open();
    Tap(Stations(), kCoffeeMachine);
    // The item is selected but not bought. Without the guard on a running countdown, this call
    // would hand out a level for nothing.
    Stations().AccelerateUpgrade();
    EXPECT_FALSE(world.Player().CheckUpgradeInProgress(FlowWorld::kCoffeeShop, kCoffeeMachine));
    EXPECT_EQ(SavedLevel(kCoffeeMachine), 0) << "nothing counts, so nothing is finished";

    Stations().buyButton->Click();
    Stations().skipWaitingVideoButton->Click();  // no video screen here: logged, nothing changes
    EXPECT_TRUE(Stations().isCountingTime);
    Stations().AccelerateUpgrade();
    EXPECT_EQ(SavedLevel(kCoffeeMachine), 1);
    EXPECT_EQ(world.Profile().hcAmount, 0) << "the video's finish is free";
    EXPECT_FALSE(Stations().isCountingTime);
    // Reads the stored save while the shop is still open, so finishing an upgrade has to write it
    // without waiting for the close.
    EXPECT_EQ(world.SavedRestaurant(FlowWorld::kCoffeeShop)["upgradeSaveData"][0]["level"], 1);
}

TEST_F(UpgradeShopScreenTest, AnItemAtItsLastLevelShowsTheMaxedTextAndMarkAndNoPrice) {
    // The machine starts from level 0 and 2 is its last level, so nothing is left to sell.
    world.Record(FlowWorld::kCoffeeShop).upgradeSaveData =
        std::vector<Managers::UpgradeSaveData>{{kCoffeeMachine, 2}};
    Open();
    Tap(Stations(), kCoffeeMachine);
    SectionShop& panel = Stations();
    EXPECT_TRUE(Shows(panel.maxUpgradeContent));
    EXPECT_FALSE(Shows(panel.sectionBuyGroup));
    EXPECT_FALSE(Shows(panel.timerGroup));
    EXPECT_FALSE(Shows(panel.idleTimerGroup));
    EXPECT_EQ(panel.maxUpgradeText->text->text(), "Coffee Machine is fully upgraded!");
    UpgradeButton* button = ButtonOf(panel, kCoffeeMachine);
    EXPECT_TRUE(Shows(button->maxedItemImage));
    EXPECT_FALSE(Shows(button->arrow));
    EXPECT_FALSE(Shows(panel.upgradeLevelGroup)) << "the last level gives no prestige";
    // The pointer is kept across the close and reopening below, so the later checks look at the
    // same row and prove that its hidden labels return.
    UI::UpgradableInfoComponent* places = Row(panel, UI::UpgradableInfoType::Slot);
    EXPECT_FALSE(Shows(places->upgradeCurrent)) << "no change is left to show";

    // The same button, filled again with an item that is not maxed, drops the mark.
    Close();
    // An empty list means no saved level, which puts the machine back at level 0.
    world.Record(FlowWorld::kCoffeeShop).upgradeSaveData = std::vector<Managers::UpgradeSaveData>{};
    Open();
    EXPECT_FALSE(Shows(ButtonOf(Stations(), kCoffeeMachine)->maxedItemImage));
    EXPECT_TRUE(Shows(ButtonOf(Stations(), kCoffeeMachine)->arrow));
    Tap(Stations(), kCoffeeMachine);
    EXPECT_TRUE(Shows(places->upgradeCurrent)) << "a row's labels come back for an item that is not maxed";
    EXPECT_EQ(places->upgradeInfo->text(), "1<color=green>+1</color>");
}

TEST_F(UpgradeShopScreenTest, ALockedItemNamesItsLevelAcrossSeasonsButCoffeeShopsOvenAndDecorationsAreOpen) {
    Open();
    // A copy with its own unlock info, handed straight to the panel, so the loaded content stays
    // unlocked. Replacing the shared pointer leaves the original's info alone, which writing
    // through it would not.
    Models::Upgradable locked = Content("teaMachineUpgradable");
    locked.unlockInfo =
        std::make_shared<Models::StationUnlockedInfo>(Models::StationUnlockedInfo{locked.key, 3, 2, true});
    Stations().OpenUpgrade(locked, -1);
    EXPECT_TRUE(Shows(Stations().lockedContent));
    EXPECT_FALSE(Shows(Stations().sectionUpgradeGroup));
    EXPECT_EQ(Stations().lockedText->text->text(), "Unlocks at level 13.");

    // Both get the same unlock values that locked the tea machine, so what opens them is the
    // exemption and not an easier condition.
    for (const char* key : {"ovenUpgradable", "decorationUpgradable"}) {
        Models::Upgradable open = Content(key);
        open.unlockInfo =
            std::make_shared<Models::StationUnlockedInfo>(Models::StationUnlockedInfo{open.key, 3, 2, true});
        Stations().OpenUpgrade(open, -1);
        EXPECT_FALSE(Shows(Stations().lockedContent)) << key;
        EXPECT_TRUE(Shows(Stations().sectionBuyGroup)) << key;
    }
}

TEST_F(UpgradeShopScreenTest, AnUpgradableParameterOpensItsTabAndItemWithASecondSelectionSound) {
    Open(std::any(Content("decorationUpgradable")));
    EXPECT_TRUE(Decorations().gameObject().activeSelf());
    EXPECT_FALSE(Stations().gameObject().activeSelf());
    EXPECT_TRUE(Shows(Decorations().sectionUpgradeGroup));
    EXPECT_EQ(Decorations().currentUpgradable->key, Models::Text("decorationUpgradable"));
    // The stations tab is selected first, as in a plain opening, and then the item's own tab,
    // which makes two sounds.
    EXPECT_EQ(Count("kSFXButtonIn"), 2);

    Close();
    sounds.clear();
    Models::Upgradable beverage = Content("coffeeUpgradable");
    // The shop lists no beverages, so the parameter leads nowhere and the single sound is that of
    // the stations tab.
    Open(std::any(beverage));
    EXPECT_TRUE(Stations().gameObject().activeSelf());
    EXPECT_TRUE(Shows(Stations().sectionHeaderGroup)) << "a beverage shows the stations tab with no item";
    EXPECT_EQ(Count("kSFXButtonIn"), 1);
}

TEST_F(UpgradeShopScreenTest, TheCloseActionRunsOnceAndEveryCloseSavesAndRefreshesTheKitchen) {
    int actions = 0;
    // std::any matches on the exact type it holds, so the lambda is wrapped in std::function
    // before it is passed; a bare lambda would be stored as a type of its own.
    Open(std::any(std::function<void()>([&actions] { ++actions; })));
    Tap(Stations(), kCoffeeMachine);
    Stations().buyButton->Click();
    Close();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(Stations().isCountingTime) << "closing stops the countdown";
    // The countdown on screen has stopped, but the paid upgrade must be in the save so that it can
    // still finish later.
    EXPECT_EQ(world.SavedRestaurant(FlowWorld::kCoffeeShop)["upgradeInProgressData"].size(), 1u);

    Open();
    Close();
    EXPECT_EQ(actions, 1) << "an opening without the action starts nothing";
    EXPECT_EQ(refreshes, 2);
}

TEST_F(UpgradeShopScreenTest, AStatRowRaisesItsYellowBarToTheGreenInTenthsOfASecond) {
    Open();
    Tap(Stations(), kCoffeeMachine);
    UI::UpgradableInfoComponent& row = *Row(Stations(), UI::UpgradableInfoType::Speed);
    // The gap is 0.25 and a step covers a tenth of it, 0.025. The first step is taken inside the
    // call, giving 0.275, and the next comes a tenth of a second later, giving 0.3.
    row.yellowFiller->fillAmount = 0.25f;
    row.greenFiller->fillAmount = 0.5f;
    row.AnimateInfo(Content(kCoffeeMachine), 0, 1.0f);
    EXPECT_EQ(row.upgradeInfo->text(), "4");
    EXPECT_NEAR(row.yellowFiller->fillAmount, 0.275f, 1e-4);
    world.Run().RunFor(0.1);
    EXPECT_NEAR(row.yellowFiller->fillAmount, 0.3f, 1e-4);
    // Longer than the remaining eight steps need, to check that the bar stops at the green fill
    // and does not run past it.
    world.Run().RunFor(1.5);
    EXPECT_FLOAT_EQ(row.yellowFiller->fillAmount, 0.5f);

    UI::UpgradableInfoComponent& hidden = *Row(Stations(), UI::UpgradableInfoType::BurnTime);
    ASSERT_FALSE(hidden.gameObject().activeSelf());
    // A hidden row must ignore the animation, so its fill is set to a known value and has to stay
    // there.
    hidden.yellowFiller->fillAmount = 0.25f;
    hidden.AnimateInfo(Content(kCoffeeMachine), 0, 1.0f);
    world.Run().RunFor(0.5);
    EXPECT_FLOAT_EQ(hidden.yellowFiller->fillAmount, 0.25f);
}

}  // namespace
}  // namespace Brisolo::upgrade_shop_test
