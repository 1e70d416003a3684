// The recipe tutorial: steps advanced by probes, the balloon button and their own flags, the skip
// from the card, the analytics it reports and the level it hands to normal play.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "tests/game/kitchen/KitchenTestWorld.h"
#include "tests/game/kitchen/TutorialStepFixture.h"
#include "tests/game/services/RecordingClients.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

// Runs recipe tutorials in a level and checks how the step counter moves and what is reported.
// Author adds a recipe to the tutorial data, StartTutorial finds it by id, and the counter then
// moves on the balloon's button, on a probe that matches the current step, or by itself for steps
// that wait for nothing. Reaching the end reports the finish and lets the level's normal play
// start, while FinishTutorialExit does neither. Step builds the authored steps, with a balloon
// button unless a test turns it off.
TutorialStep Step(EStepType type, std::string objectId = {}, int orderID = 0) {
    TutorialStep step = TutorialProbe(type, std::move(objectId), orderID);
    step.ballonLocalization.hasButton = true;
    return step;
}

class TutorialManagerTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        calls = Services::testing::InstallRecordingSinks(run->Engine());
        run->Engine().CreateObject("Attribution").AddComponent<Managers::AttributionManager>();
        level = &PlaceLevel();
        // Has to follow PlaceLevel, because LevelTutorial returns the manager already placed and
        // adds a bare one only when there is none.
        tutorial = LevelTutorial(run->Engine());  // the level's, with its spotlight and balloon
        ASSERT_NE(tutorial->spotlightObject.Get(), nullptr);
        ASSERT_NE(tutorial->characterObject.Get(), nullptr);
        tutorial->tutorialRecipesData.restauranttId = "CoffeeShop";
        run->Step();
    }

    // The level is fixed at 2, which the usage analytics report as stage 3.
    void Author(std::string recipeId, std::vector<TutorialStep> steps) {
        TutorialRecipe recipe;
        recipe.recipeID = std::move(recipeId);
        recipe.level = 2;
        recipe.steps = std::move(steps);
        tutorial->tutorialRecipesData.tutorialRecipeList.push_back(std::move(recipe));
    }
    static Models::RecipesModel Recipe(std::string id) {
        Models::RecipesModel recipe;
        recipe.id = std::move(id);
        return recipe;
    }
    // A probe has the same type as an authored step, so the manager can compare the two by step
    // type, object id and order index.
    void Probe(EStepType type, std::string objectId, int orderID) {
        Managers::NotificationManager::GetInstance()->Notify(
            NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
            std::any(TutorialProbe(type, objectId, orderID)));
    }
    std::vector<std::string> Events(const std::string& sink) const {
        std::vector<std::string> names;
        for (const auto& call : calls->Calls(sink)) names.push_back(call.name);
        return names;
    }
    int Count(const std::string& sink, const std::string& name) const {
        int count = 0;
        // The comparison's bool is added as 0 or 1, so a name that was never reported counts as 0.
        for (const auto& n : Events(sink)) count += n == name;
        return count;
    }

    std::shared_ptr<Services::testing::CallLog> calls;
    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialManagerTest, ATutorialPlaysThroughByItsProbesAndHandsTheLevelToNormalPlay) {
    TutorialStep text = Step(EStepType::ShowText);
    text.hasSpotlight = true;  // with an empty object id: the balloon stays, the spotlight is hidden
    Author("coffeeRecipe ",
           {text, Step(EStepType::InteractObject, "oven", 1),
            Step(EStepType::WaitForInteractionFinish, "oven", 1), Step(EStepType::LastStep)});
    // A known value, so that the check during the wait can show that the clock did not move.
    level->gameTime = 90;
    tutorial->StartTutorial(Recipe("coffeeRecipe"), true);  // the data's trailing space still matches
    ASSERT_TRUE(tutorial->IsTutorialActive);
    EXPECT_EQ(tutorial->currentStep, 0);
    EXPECT_TRUE(tutorial->characterObject->activeSelf()) << "a text step with a spotlight keeps its balloon";
    EXPECT_FALSE(tutorial->spotlightObject->activeSelf()) << "hidden behind a balloon with a button";

    tutorial->TutorialButton();
    EXPECT_EQ(tutorial->GetCurrentStep()->tutorialStepType, EStepType::InteractObject);
    EXPECT_FALSE(tutorial->characterObject->activeSelf()) << "a step without spotlight closes the balloon";
    Probe(EStepType::InteractObject, "oven", 2);
    EXPECT_EQ(tutorial->currentStep, 1) << "another order index is ignored";
    Probe(EStepType::InteractObject, "oven", 1);
    EXPECT_EQ(tutorial->currentStep, 2);

    Probe(EStepType::WaitForInteractionFinish, "oven", 1);
    EXPECT_EQ(tutorial->currentStep, 3) << "the counter moves on at the match";
    Probe(EStepType::WaitForInteractionFinish, "oven", 1);
    EXPECT_EQ(tutorial->currentStep, 3) << "a second probe is compared with the next step";
    // 0.7 s falls short of the 0.8 s wait and the 0.2 s after it reach 0.9 s, so the two runs
    // enclose the delay without relying on an exact frame.
    RunFor(0.7);
    EXPECT_TRUE(tutorial->IsTutorialActive) << "the next step waits 0.8 s";
    EXPECT_FLOAT_EQ(level->gameTime, 90) << "the level clock stands still in the tutorial";
    RunFor(0.2);
    EXPECT_FALSE(tutorial->IsTutorialActive);
    EXPECT_EQ(Count("U", "tutorial_finished"), 1);
    EXPECT_EQ(Count("A", "tutorial_finished"), 1);
    ASSERT_TRUE(RunUntil([&] { return level->IsGameInited(); }, 5)) << "normal play starts";
    EXPECT_FALSE(level->IsPaused());

    // The four steps report once each, LastStep included, between one start and one finish; the
    // probes that did not match add nothing.
    const std::vector<std::string> expected = {"tutorial_started", "tutorial_step", "tutorial_step",
                                               "tutorial_step",    "tutorial_step", "tutorial_finished"};
    EXPECT_EQ(Events("U"), expected);
    const auto usage = calls->Calls("U");
    const Services::SinkParameters step = {{"recipe", std::string("coffeeRecipe ")},
                                           {"tutorial_step", std::int64_t{1}},
                                           {"total_steps", std::int64_t{4}},
                                           {"restaurant", std::string("CoffeeShop")},
                                           {"stage", std::int64_t{3}}};
    // Entry 0 is the start and entry 1 is step 0, so entry 2 is step 1. The step index is sent as
    // it is, while the stage is level 2 plus one.
    EXPECT_EQ(usage[2].parameters, step);
    const auto attribution = calls->Calls("A");
    // Searched by name, so the test does not depend on what else the attribution sink received
    // before it.
    const auto started = std::find_if(attribution.begin(), attribution.end(),
                                      [](const auto& call) { return call.name == "tutorial_started"; });
    ASSERT_NE(started, attribution.end());
    // The attribution event uses the same key differently: its stage holds the recipe id and not
    // the level number.
    const Services::AnalyticsDictionary startedAttributes = {{"tutorial_step", std::int32_t{0}},
                                                             {"stage", std::string("coffeeRecipe ")}};
    EXPECT_EQ(started->attributes, startedAttributes);
}

TEST_F(TutorialManagerTest, ASpawnAndAChangeStepRunAtOnceAndTheSpotlightFollowsTheStepAfter) {
    InteractableObject& station = Station("board", "cuttingBoard", nullptr, {3, 1});
    tutorial->interactable.emplace_back(&station);
    TutorialStep pass = Step(EStepType::ConversationStep);
    pass.changeStep = true;
    TutorialStep tap = Step(EStepType::InteractObject, "cuttingBoard", 1);
    // A balloon with a button would hide the spotlight, as in the first test, so the button is
    // turned off here.
    tap.ballonLocalization.hasButton = false;
    tap.hasSpotlight = true;
    Author("donutRecipe", {Step(EStepType::SpawnClient), pass, tap});
    tutorial->StartTutorial(Recipe("donutRecipe"), true);
    // The spawn and the changeStep step need no probe, so the counter runs from 0 to 2 inside
    // StartTutorial and stops at the tap, which waits for the player.
    EXPECT_EQ(tutorial->currentStep, 2);
    EXPECT_TRUE(tutorial->spotlightObject->activeSelf());
    // Drops what the start itself sent, so that the loop below sees only the probes of the next
    // frame.
    bus.events.clear();
    run->Step();
    ASSERT_FALSE(bus.Probes().empty()) << "the spotlight's move ends on the next frame";
    for (const TutorialStep& probe : bus.Probes())
        EXPECT_EQ(probe.tutorialStepType, EStepType::SpotlightEndMoving);
    EXPECT_EQ(tutorial->currentStep, 2) << "the move's probe does not match a tap step";
}

TEST_F(TutorialManagerTest, ProbesOutsideARunningTutorialReachNobody) {
    Author("donutRecipe", {Step(EStepType::GetCoin, "customerChair", 2), Step(EStepType::ShowText)});
    // The recipe is made current by hand, without StartTutorial. The probe matches its first step
    // exactly, so only the fact that no tutorial is running can keep the counter at 0.
    tutorial->activeTutorialRecipe = tutorial->tutorialRecipesData.tutorialRecipeList.front();
    Probe(EStepType::GetCoin, "customerChair", 2);
    EXPECT_EQ(tutorial->currentStep, 0);
    EXPECT_EQ(tutorial->GetCurrentStep()->tutorialStepType, EStepType::GetCoin);
}

TEST_F(TutorialManagerTest, ASkipOrAMissingTutorialStartsNormalPlayWithoutTutorialEvents) {
    struct Case {
        const char* name;
        bool skipped;
        std::string recipe;
        std::string restaurant;
    };
    // The first case has matching data and is stopped by the flag alone, the second finds no
    // recipe, and the third finds the recipe under another restaurant's id.
    const Case cases[] = {
        {"skipped on the card", true, "coffeeRecipe", "CoffeeShop"},
        {"no tutorial for the recipe", false, "teaRecipe", "CoffeeShop"},
        {"another restaurant's data", false, "coffeeRecipe", "BurgerShop"},
    };
    Author("coffeeRecipe", {Step(EStepType::ShowText)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass clears what the one before it left. If isGameInited stayed true, the wait for
        // normal play would succeed at once and prove nothing.
        tutorial->activeTutorialRecipe.reset();
        tutorial->tutorialRecipesData.restauranttId = c.restaurant;
        tutorial->HasSkippedTutorial = c.skipped;
        level->isGameInited = false;
        tutorial->StartTutorial(Recipe(c.recipe), true);
        EXPECT_FALSE(tutorial->IsTutorialActive);
        EXPECT_FALSE(tutorial->HasSkippedTutorial) << "cleared when the tutorial finishes";
        EXPECT_TRUE(RunUntil([&] { return level->IsGameInited(); }, 5)) << "normal play starts";
        EXPECT_EQ(Count("U", "tutorial_started"), 0);
        EXPECT_EQ(Count("U", "tutorial_step"), 0);
    }
    // The log is not cleared between passes, so this count covers all three cases together.
    EXPECT_EQ(Count("U", "tutorial_finished"), 1) << "only the matched-but-foreign tutorial was active";
}

TEST_F(TutorialManagerTest, ALastStepAtTheEndFinishesOnceAndAnExitStartsNoPlay) {
    Author("coffeeRecipe", {Step(EStepType::ShowText), Step(EStepType::LastStep)});
    tutorial->StartTutorial(Recipe("coffeeRecipe"), true);
    // Moves on to LastStep, which finishes within the same call; no time is run before the checks.
    tutorial->TutorialButton();
    EXPECT_FALSE(tutorial->IsTutorialActive);
    EXPECT_EQ(Count("U", "tutorial_finished"), 1);

    level->isGameInited = false;
    // The finish above also leads to normal play. Cancelling what is still pending keeps that
    // start from being mistaken for one caused by the exit.
    level->CancelInvoke();
    tutorial->StartTutorial(Recipe("coffeeRecipe"), true);
    tutorial->canDispenseBeverage = true;
    tutorial->FinishTutorialExit();
    EXPECT_FALSE(tutorial->IsTutorialActive);
    EXPECT_FALSE(tutorial->CanDispenseBeverage());
    // The other tests expect normal play within the same 5, so a level that is still not inited
    // afterwards was not started.
    RunFor(5);
    EXPECT_FALSE(level->IsGameInited());
    EXPECT_EQ(Count("U", "tutorial_finished"), 1);
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
