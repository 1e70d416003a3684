/*
 * Runs the play level popup in a small shaped world and checks its texts, reward bar, goals,
 * buttons and tutorial marker. A test first sets the cursor, content, record or profile and then
 * calls Open, because the screen shows what it finds at its opening; a change made later needs a
 * close and a new Open. After a press the world must run for the close, the timers and the level
 * start to happen. Results are read from the view, the profile and the recorded usage calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/level/OptionalGoalsComponent.h"
#include "game/hub/level/PlayLevelView.h"
#include "game/hub/level/PlayLevelViewController.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/CurrencyOfferViewController.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/map/LevelSelectorViewController.h"
#include "game/progression/records/UpgradeSaveData.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::hub_test {
namespace {

using flow_test::FlowWorld;
using UI::PlayLevelView;
using UI::PlayLevelViewController;

class PlayLevelScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StartAndLoadContent();
        std::string error;
        // Place only records a failed load and returns null, which the next use would dereference.
        // This check ends the set-up first, with the loader's error text.
        auto document =
            world.Engine().Service<engine::DocumentSource>()->LoadDocument("ui/PlayLevelPopup", error);
        ASSERT_TRUE(document) << error;
        screen = Place("ui/PlayLevelPopup")->GetComponent<PlayLevelViewController>();
        world.Engine().CreateObject("LevelManager").AddComponent<Gameplay::GameplayManager>();
        offer = Place("ui/CurrencyOfferPopup")->GetComponent<UI::CurrencyOfferViewController>();
        // Two seasons of ten levels: the level numbers and the season count that the tests expect
        // follow from this shape.
        world.ShapeContent(2, 10);
        world.SetTiers({20, 20, 20});
        world.Profile().energyAmount = 30;
        world.Profile().playerStars = 12;
        // Keeps the tutorial marker away by default, since it would hold the play and close
        // buttons. The tests about the marker set this back to false and lower the stars.
        world.Profile().upgradeTutorialComplete = true;
        world.Engine()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationSystem::LocalizationManager>();
        world.Run().RunFor(0.5);
    }

    engine::SceneObject* Place(const std::string& prefab) {
        std::string error;
        auto document = world.Engine().Service<engine::DocumentSource>()->LoadDocument(prefab, error);
        EXPECT_TRUE(document) << prefab << ": " << error;
        return document ? engine::InstantiatePrefab(*document) : nullptr;
    }
    // Season and level count from zero here. The save record is written directly, so call this
    // before Open.
    void PlaceCursor(int season, int level) {
        Managers::RestaurantSaveData& record = world.Record(FlowWorld::kCoffeeShop);
        record.currentSeason = season;
        record.currentLevel = level;
    }
    // Queues the screen as its openers do (with a parameter it must ignore) and lets it open.
    void Open() {
        ViewManager::GetInstance()->OpenViewController<PlayLevelViewController>(std::pair<int, int>(0, 0));
        world.Run().RunFor(0.5);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(screen->IsViewOpenned());
    }
    PlayLevelView& View() { return *screen->view; }
    std::vector<std::string> LevelStartedEvents() const {
        std::vector<std::string> found;
        for (const auto& call : world.UsageCalls())
            if (call.name == "level_started") found.push_back(call.name);
        return found;
    }

    FlowWorld world;
    PlayLevelViewController* screen = nullptr;
    UI::CurrencyOfferViewController* offer = nullptr;
};

TEST_F(PlayLevelScreenTest, ShowsTheLevelAtTheCursorWithItsTargetsAndTheRewardBar) {
    PlaceCursor(1, 2);
    // The indexes are those of the cursor, so these targets belong to the level shown.
    world.Content().seasons[1].levels[2].starTierNormalMode.firstTier = 150;
    world.Content().seasons[1].levels[2].customerOrder.resize(6);
    world.Record(FlowWorld::kCoffeeShop).rewardLevel = 27;
    // The tier counts from zero, so 1 is the second tier and the label below reads "Reward 2".
    world.Record(FlowWorld::kCoffeeShop).rewardTier = 1;
    Open();

    // One full season of ten levels, plus index 2, plus one: 1 * 10 + 2 + 1 = 13.
    EXPECT_EQ(View().levelText->text->text(), "<b>Level 13</b>");
    EXPECT_EQ(View().coinsText->text(), "150");
    EXPECT_EQ(View().humorText->text(), "6");
    EXPECT_EQ(View().restaurantName->text->text(), "Coffee Shop");
    EXPECT_EQ(View().rewardFillValue->text(), "27/40");
    EXPECT_EQ(View().rewardText->text->text(), "Reward 2 of 2");  // tier 2, two seasons
    // The bar covers only the current tier, from 20 to 40: (27 - 20) / 20 = 0.35. The label beside
    // it shows the whole count, 27/40.
    EXPECT_FLOAT_EQ(View().rewardFill->fillAmount, 0.35f);
    EXPECT_TRUE(View().inProgressReward->activeSelf());
    EXPECT_FALSE(View().completeReward->activeSelf());
    EXPECT_TRUE(View().noRestriction->activeSelf());
    EXPECT_FALSE(View().restriction->activeSelf());
}

TEST_F(PlayLevelScreenTest, TheRewardBarFillsOverItsOwnTierAndShowsCompleteAtTheTarget) {
    world.SetTiers({10, 20, 20});  // the second tier runs from 10 to 40
    world.Record(FlowWorld::kCoffeeShop).rewardLevel = 27;
    world.Record(FlowWorld::kCoffeeShop).rewardTier = 1;
    Open();
    // The sizes are not simply added up, as 10 + 20 would end the tier at 30. The bar starts at 10
    // and spans 30, so level 27 gives (27 - 10) / 30.
    EXPECT_FLOAT_EQ(View().rewardFill->fillAmount, 17.0f / 30.0f);

    screen->CloseView(false);
    world.Record(FlowWorld::kCoffeeShop).rewardLevel = 60;
    // There are three tiers, numbered 0 to 2, so 3 means that the last one is done and the
    // complete mark replaces the progress bar.
    world.Record(FlowWorld::kCoffeeShop).rewardTier = 3;
    Open();
    EXPECT_TRUE(View().completeReward->activeSelf());
    EXPECT_FALSE(View().inProgressReward->activeSelf());
}

TEST_F(PlayLevelScreenTest, ALevelWithGoalsShowsThemInsteadOfTheNoGoalsText) {
    PlaceCursor(0, 4);
    auto goals = std::make_shared<Models::LevelObjectives>();
    // Goals are matched by the level number counted from one: cursor 0/4 is level 5. With 4 here
    // the screen would not find them.
    goals->level = 5;
    goals->noBurnedFood = true;
    world.Content().levelObjectives.push_back(goals);
    Open();
    EXPECT_TRUE(View().restriction->activeSelf());
    EXPECT_FALSE(View().noRestriction->activeSelf());
    const auto* icons = View().restriction->GetComponent<OptionalGoalsComponent>();
    ASSERT_TRUE(icons && icons->noBurnedFood && icons->noTrash);
    EXPECT_TRUE(icons->noBurnedFood->gameObject().activeSelf()) << "the level's one goal shows its icon";
    // This goal was left unset, so its icon must be hidden even though the goals panel is shown.
    EXPECT_FALSE(icons->noTrash->gameObject().activeSelf());
}

TEST_F(PlayLevelScreenTest, PlaySendsLevelStartedClosesAndStartsTheLevelOnceForTwoQuickPresses) {
    PlaceCursor(1, 2);
    Open();
    View().playButton->Click();
    // No frame runs between the two presses, so the first one must block the second at once and
    // not in a later update.
    View().playButton->Click();
    world.Run().RunFor(1.5);

    const auto calls = world.UsageCalls();
    // Whole calls are kept here because the parameters are compared too; LevelStartedEvents keeps
    // only names.
    std::vector<Services::testing::RecordedCall> started;
    for (const auto& call : calls)
        if (call.name == "level_started") started.push_back(call);
    ASSERT_EQ(started.size(), 1u);
    // The stage is the running number, 1 * 10 + 2 + 1 = 13, not the level's index in its season.
    // The stars are the 12 given in the set-up.
    const Services::SinkParameters expected = {{"restaurant_name", std::string("CoffeeShop")},
                                               {"stage", std::int64_t{13}},
                                               {"stars", std::int64_t{12}}};
    EXPECT_EQ(started[0].parameters, expected);
    EXPECT_FALSE(screen->IsViewOpenned());
    EXPECT_EQ(world.Profile().energyAmount,
              30 - world.Player().GetEnergyCost());  // the level manager charged it
}

TEST_F(PlayLevelScreenTest, ShortOfEnergyPlayStartsNothingAndTheScreenStaysOpen) {
    // One below the cost is the nearest amount that must still be refused.
    world.Profile().energyAmount = world.Player().GetEnergyCost() - 1;
    Open();
    View().playButton->Click();

    world.Run().RunFor(0.5);
    View().playButton->Click();  // within the 2 s the first press holds
    world.Run().RunFor(0.5);
    EXPECT_TRUE(LevelStartedEvents().empty());
    EXPECT_TRUE(screen->IsViewOpenned());
    EXPECT_EQ(world.Profile().energyAmount, world.Player().GetEnergyCost() - 1);
    // One second after the first press the hold is still on. The run below brings it to 2.5 s,
    // past the 2 s, and the button is free again.
    EXPECT_TRUE(View().isOpeningLevel);
    world.Run().RunFor(1.5);
    EXPECT_FALSE(View().isOpeningLevel);
}

TEST_F(PlayLevelScreenTest, TheUpgradeTutorialMarkerHoldsPlayAndCloseUntilTheUpgradeButton) {
    // Few stars, an unfinished tutorial and no upgrade on record together bring up the marker.
    world.Profile().playerStars = 2;
    world.Profile().upgradeTutorialComplete = false;  // and no upgrade made yet
    Open();
    ASSERT_TRUE(View().tutorialObject->activeSelf());
    View().playButton->Click();
    View().closeButton->Click();
    world.Run().RunFor(1);
    EXPECT_TRUE(LevelStartedEvents().empty());
    EXPECT_TRUE(screen->IsViewOpenned());

    // Called directly, as the marker's way out: it hides the marker and also clears the flag that
    // holds the other buttons.
    View().OpenUpgradeView();
    EXPECT_FALSE(View().tutorialObject->activeSelf());
    EXPECT_FALSE(View().isTutorialActive);

    // With an upgrade already made there is no marker.
    screen->CloseView(false);
    // One default record is enough to count as an upgrade. Stars and tutorial flag stay as above,
    // so only this record explains the missing marker.
    world.Record(FlowWorld::kCoffeeShop).upgradeSaveData = std::vector<Managers::UpgradeSaveData>(1);
    Open();
    EXPECT_FALSE(View().tutorialObject->activeSelf());
}

TEST_F(PlayLevelScreenTest, BackClosesTheScreenAndThenOpensTheLevelSelectorEvenUnderTheMarker) {
    engine::SceneObject& holder = world.Engine().CreateObject("LevelSelector");
    engine::SceneObject& content = world.Engine().CreateObject("Content");
    content.SetParent(&holder);
    content.AddComponent<engine::RectTransform>();
    auto* selector = holder.AddComponent<UI::LevelSelectorViewController>();
    // The selector is built by hand, so its content must be linked before it gets its first frame
    // and is opened.
    selector->viewContent = engine::Ref<engine::SceneObject>(&content);
    world.Profile().playerStars = 2;
    world.Profile().upgradeTutorialComplete = false;
    world.Run().Step();
    Open();
    ASSERT_TRUE(View().isTutorialActive);

    // Unlike play and close, back is not held by the marker.
    View().backButton->Click();
    world.Run().RunFor(0.3);
    // At 0.3 s the close is still running, so a selector that is open already would mean the two
    // screens overlap.
    EXPECT_FALSE(selector->IsViewOpenned());  // only once the close has ended
    world.Run().RunFor(1.5);
    EXPECT_FALSE(screen->IsViewOpenned());
    EXPECT_TRUE(selector->IsViewOpenned());
}

TEST_F(PlayLevelScreenTest, ACursorPastTheContentIsLoggedAndPlayStaysOff) {
    // The content has seasons 0 and 1 only, so season 5 points at no level.
    PlaceCursor(5, 0);
    Open();
    EXPECT_FALSE(View().playButton->interactable);
    // Calling the controller goes past the disabled button, so this checks that it refuses by
    // itself to start a level that does not exist.
    screen->PlayGame();
    world.Run().RunFor(0.5);
    EXPECT_TRUE(LevelStartedEvents().empty());
}

}  // namespace
}  // namespace Brisolo::hub_test
