/*
 * Plays the guided first purchase in the upgrade shop and checks that a press counts only at the
 * step asking for it. The expected path is Next from step 0, a tap on the first station at step 1,
 * Next from step 2, the purchase at step 3, and finally the close button. Tests follow that path
 * and press the wrong thing along the way, comparing the step number, the item shown and the saved
 * record. Whether the tutorial plays at all depends on the profile's completion flag and on the
 * restaurant's saved upgrades.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/CurrencyOfferViewController.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/records/LevelSaveData.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/progression/upgrades/SectionShop.h"
#include "game/progression/upgrades/UpgradeEvolutionViewController.h"
#include "game/progression/upgrades/UpgradeFinishedViewController.h"
#include "game/progression/upgrades/UpgradeShopView.h"
#include "game/progression/upgrades/UpgradeShopViewController.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::upgrade_tutorial_test {
namespace {

using flow_test::FlowWorld;
using UI::SectionShop;
using UI::UpgradeButton;
using UI::UpgradeShopViewController;

constexpr const char* kCoffeeMachine = "coffeeMachineUpgradable";

class UpgradeTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StartAndLoadContent();
        world.Engine()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationSystem::LocalizationManager>();
        screen = Place("ui/UpgradeShopScreen")->GetComponent<UpgradeShopViewController>();
        // Placed so that the popup could open, which gives meaning to the check that the guided
        // purchase does not open it.
        Place("ui/UpgradeFinishedPopup");
        evolution = Place("ui/UpgradeEvolutionScreen")->GetComponent<UI::UpgradeEvolutionViewController>();
        Place("ui/CurrencyOfferPopup");
        ASSERT_TRUE(screen && evolution);
        world.WinFirstSeasons(FlowWorld::kCoffeeShop);
        // Both the flag and the saved upgrades are cleared, because either one would keep the
        // tutorial from playing.
        world.Profile().upgradeTutorialComplete = false;
        world.Profile().scAmount = 1000;
        world.Record(FlowWorld::kCoffeeShop).upgradeSaveData.reset();
        // Keeps the type of each queued effect, so a test can compare the whole sequence.
        UI::HubPrestigeHooks::Install(
            {.prestigeUpdate = {}, .queueEffect = [this](const UI::CollectFXParticlesData& effect) {
                 effects.push_back(effect.type);
             }});
        world.Run().RunFor(0.5);
    }

    engine::SceneObject* Place(const std::string& prefab) { return world.PlacePrefab(prefab); }
    void Open(std::any parameter = {}) {
        ViewManager::GetInstance()->OpenViewController<UpgradeShopViewController>(std::move(parameter));
        world.Run().RunFor(0.8);
        ASSERT_TRUE(screen->IsViewOpenned());
    }
    UI::UpgradeShopView& View() { return *screen->upgradeShopView; }
    SectionShop& Stations() { return *View().sectionStations->thisSectionPanel; }
    SectionShop& Ingredients() { return *View().sectionIngredients->thisSectionPanel; }
    // Taps by position, since the tutorial cares about the first station. The index is not checked
    // and must lie within the list. Nothing is asserted, because several tests tap where no
    // reaction is allowed.
    void Tap(SectionShop& section, int index) {
        UpgradeButton& button = *section.buttonsList[static_cast<std::size_t>(index)];
        button.Onclick();
        world.Run().RunFor(0.1);
    }
    void Next() {
        View().nextButton->onClick.Raise();
        world.Run().RunFor(0.1);
    }
    void Buy() {
        Stations().buyButton->onClick.Raise();
        world.Run().RunFor(0.1);
    }
    // Leaves the result to the caller, as a close pressed at the wrong step is expected to do
    // nothing.
    void PressClose() {
        View().closeButton->onClick.Raise();
        world.Run().RunFor(1.2);
    }
    // An empty string stands for no item shown, and also for an item without a key.
    std::string Shown() const {
        const auto& item = screen->upgradeShopView->sectionStations->thisSectionPanel->currentUpgradable;
        return item ? item->key.value_or("") : std::string();
    }
    // Up to the purchase step: the first station tapped, its item shown.
    void ToStep3() {
        // Next leads from 0 to 1, the tap from 1 to 2 and Next from 2 to 3. In a test where the
        // purchase must work, the balance is set before this.
        Open();
        Next();
        Tap(Stations(), 0);
        Next();
        ASSERT_EQ(View().currentStep, 3);
    }

    FlowWorld world;
    UpgradeShopViewController* screen = nullptr;
    UI::UpgradeEvolutionViewController* evolution = nullptr;
    std::vector<UI::CCollectFXType> effects;
};

TEST_F(UpgradeTutorialTest, PlaysOnlyInTheFirstRestaurantBeforeAnyUpgradeUntilCompleted) {
    EXPECT_TRUE(UpgradeShopViewController::HasTutorialToPlay());
    world.Record(FlowWorld::kCoffeeShop).upgradeSaveData.emplace();
    EXPECT_TRUE(UpgradeShopViewController::HasTutorialToPlay()) << "an empty list holds no upgrade";
    world.Record(FlowWorld::kCoffeeShop).SetUpgradeData(kCoffeeMachine, 1);
    EXPECT_FALSE(UpgradeShopViewController::HasTutorialToPlay());
    world.Record(FlowWorld::kCoffeeShop).upgradeSaveData.reset();
    world.Profile().upgradeTutorialComplete = true;
    EXPECT_FALSE(UpgradeShopViewController::HasTutorialToPlay());
}

TEST_F(UpgradeTutorialTest, AnUpgradableParameterIsIgnoredWhileTheTutorialRuns) {
    // Needs more than one level, since an item with a single level is not listed and could not
    // have opened its tab anyway.
    Models::Upgradable ingredient;
    for (const auto& upgradable : world.Content().upgradables)
        if (upgradable.upgradableType == Models::UpgradableType::Ingredient &&
            upgradable.upgradeLevelInfos.size() > 1)
            ingredient = upgradable;
    Open(ingredient);
    EXPECT_TRUE(View().TutorialActive);
    EXPECT_EQ(View().currentStep, 0);
    EXPECT_TRUE(Stations().gameObject().activeSelf());
    EXPECT_FALSE(Ingredients().gameObject().activeSelf());
    // Clicks the tab itself, so the step's own rule has to stop the change.
    View().sectionIngredients->Click(*View().sectionIngredients);
    EXPECT_FALSE(Ingredients().gameObject().activeSelf()) << "no tab change in a step that does not allow it";
}

TEST_F(UpgradeTutorialTest, OnlyTheFirstStationsTapAtStepOneMovesOn) {
    Open();
    // The right button at the wrong step: at step 0 the tap neither moves on nor shows the item.
    Tap(Stations(), 0);
    EXPECT_EQ(View().currentStep, 0) << "not asked for yet";
    EXPECT_EQ(Shown(), "");
    Next();
    // The wrong button at the right step, which must leave step 1 waiting for the first station.
    Tap(Stations(), 1);
    EXPECT_EQ(View().currentStep, 1);
    EXPECT_EQ(Shown(), "");
    Tap(Stations(), 0);
    EXPECT_EQ(View().currentStep, 2);
    EXPECT_EQ(Shown(), kCoffeeMachine);
    Tap(Stations(), 1);
    EXPECT_EQ(Shown(), kCoffeeMachine) << "item taps do nothing until the tutorial ends";
}

TEST_F(UpgradeTutorialTest, TheGuidedPurchaseIsFreeImmediateAndPresentedWithoutTheFinishedPopup) {
    Open();
    Next();
    Tap(Stations(), 0);
    // Pressed one step early. If it were accepted, the purchase would be made before its
    // explanation and the steps would fall out of order.
    Buy();
    EXPECT_EQ(View().currentStep, 2) << "the buy button waits for step 3";
    Next();
    EXPECT_EQ(Stations().scPriceText->text(), "Free");
    Buy();
    EXPECT_EQ(View().currentStep, 4);
    // The balance is untouched and the level is raised at once, so no countdown is left running
    // behind the tutorial.
    EXPECT_EQ(world.Profile().scAmount, 1000);
    EXPECT_EQ(world.Record(FlowWorld::kCoffeeShop).GetUpgradeData(kCoffeeMachine), 1);
    EXPECT_FALSE(Stations().isCountingTime);
    EXPECT_TRUE(evolution->IsViewOpenned());
    EXPECT_FALSE(ViewManager::GetInstance()->IsViewOpened<UI::UpgradeFinishedViewController>());
}

TEST_F(UpgradeTutorialTest, ShortOfCoinsTheShopOpensTheStepStaysAndCloseStillWorks) {
    // The guided purchase takes no coins from a balance of 1000, yet with 10 it is refused and the
    // step stays at 3.
    world.Profile().scAmount = 10;
    ToStep3();
    Buy();
    EXPECT_EQ(View().currentStep, 3);
    EXPECT_EQ(world.Record(FlowWorld::kCoffeeShop).GetUpgradeData(kCoffeeMachine), 0);
    // Close is ignored at step 3 until a purchase has been refused. Leaving this way ends the
    // running tutorial without marking it complete.
    PressClose();
    EXPECT_FALSE(screen->IsViewOpenned()) << "a refused purchase must not trap the player";
    EXPECT_FALSE(View().TutorialActive);
    EXPECT_FALSE(world.Profile().upgradeTutorialComplete) << "unfinished: it runs again";
    EXPECT_TRUE(UpgradeShopViewController::HasTutorialToPlay());
}

TEST_F(UpgradeTutorialTest, CloseWorksOnlyAtTheCloseStepAndFinishesTheTutorial) {
    ToStep3();
    // Same step as in the refused purchase, but nothing has been tried yet, so the shop stays
    // open.
    PressClose();
    EXPECT_TRUE(screen->IsViewOpenned());
    Buy();
    // Gives the evolution screen opened by the purchase time to play before Next asks for the
    // following step.
    world.Run().RunFor(6);
    Next();
    ASSERT_EQ(View().CurrentStep()->spotlightFocus, SpotlightObjects::CloseButton);
    PressClose();
    EXPECT_FALSE(screen->IsViewOpenned());
    EXPECT_FALSE(View().TutorialActive);
    EXPECT_TRUE(world.Profile().upgradeTutorialComplete);
    EXPECT_FALSE(UpgradeShopViewController::HasTutorialToPlay());
    // Compares the full list, so a second prestige effect would fail the test as well as a missing
    // one.
    EXPECT_EQ(effects, std::vector<UI::CCollectFXType>{UI::CCollectFXType::Prestige});
}

TEST_F(UpgradeTutorialTest, TheBalloonIsNotOpenedTwiceInARowAndTheSpotlightFollowsItsFocus) {
    Open();
    View().SetText("UpgradeTutorialStep0LocaleKey", true, false, false, true);
    EXPECT_EQ(View().animatorState, 1);
    // A new text with the same placement must leave the animator state at 1, or the balloon would
    // play its opening again.
    View().SetText("UpgradeTutorialStep1LocaleKey", true, false, false, true);
    EXPECT_EQ(View().animatorState, 1);
    View().SetText("UpgradeTutorialStep1LocaleKey", false, false, false, true);
    EXPECT_EQ(View().animatorState, 1) << "right with no height keeps the balloon";
    // Differs from the call before in the last argument alone, and that is enough to move the
    // state to 4.
    View().SetText("UpgradeTutorialStep1LocaleKey", false, false, false, false);
    EXPECT_EQ(View().animatorState, 4);

    // Pointing the spotlight at a tab can also select it, so the current step's permission is
    // removed to test the pointing by itself.
    View().steps[static_cast<std::size_t>(View().currentStep)].isSectionChanger = false;
    View().SetSpotlight(SpotlightSize::Buttons, SpotlightObjects::SectionShop2);
    EXPECT_EQ(View().triggerName, "small");
    EXPECT_EQ(View().target, View().sectionIngredients->gameObject().WorldPosition());
    EXPECT_FALSE(Ingredients().gameObject().activeSelf()) << "the tab gate holds";
    // The target is set at once, but the spotlight travels to it, so its position is compared
    // after the frames have run.
    world.Run().RunFor(0.6);
    EXPECT_EQ(View().spotlightObject->WorldPosition(), View().target);
}

}  // namespace
}  // namespace Brisolo::upgrade_tutorial_test
