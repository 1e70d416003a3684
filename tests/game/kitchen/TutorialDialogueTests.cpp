// The owner's dialogue at a season's first level: its lines one by one with the owner's face, the
// skip, pausing held off while it is open, and the level's new-recipe card after it.
#include <gtest/gtest.h>

#include "game/frame/views/ViewManager.h"
#include "game/gameplay/tutorial/TutorialDialogueViewController.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/hub/recipes/NewRecipeView.h"
#include "game/localization/LocalizationComponent.h"
#include "game/services/analytics/AttributionManager.h"
#include "tests/game/kitchen/KitchenTestWorld.h"
#include "tests/game/kitchen/TutorialStepFixture.h"
#include "tests/game/services/RecordingClients.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

// Drives the owner's dialogue through the level's own tutorial manager and view. The fixture sets
// up the recording sinks, the view manager and the card before the level, then takes the dialogue
// from the tutorial's firstLevelConversation. The dialogue tests author conversations, set season
// and level, call DelayedOpen and step the world until a view opens, then press buttons and read
// back the shown key, the finished flag and whether pausing is allowed. The last test calls the
// skip directly and reads the recorded analytics instead.
constexpr const char* kDialogue = "TutorialDialogueViewController";
constexpr const char* kCard = "NewRecipeViewController";

// The two lists are passed on as given, with no check that their lengths match, so a test can
// author three keys and no mood at all.
TutorialConversationKeys Lines(int season, std::vector<std::string> keys, std::vector<OwnerHappyness> moods) {
    TutorialConversationKeys lines;
    lines.season = season;
    lines.conversationKeys = std::move(keys);
    lines.ownerHappynesses = std::move(moods);
    return lines;
}

class TutorialDialogueTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        calls = Services::testing::InstallRecordingSinks(run->Engine());
        run->Engine().CreateObject("Attribution").AddComponent<Managers::AttributionManager>();
        run->Place("prefabs/ViewManager");
        run->Place("ui/NewRecipeCard");
        level = &PlaceLevel();
        tutorial = LevelTutorial(run->Engine());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null dialogue.
        ASSERT_NE(tutorial->firstLevelConversation.Get(), nullptr) << "the level holds the dialogue";
        dialogue = tutorial->firstLevelConversation.Get();
        tutorial->tutorialRecipesData.restauranttId = "CoffeeShop";
        run->Step();
    }

    static bool IsOpen(const char* view) { return ViewManager::GetInstance()->IsViewOpened(ViewType(view)); }
    // Passing false for open waits for the view to close instead. The callers assert the result,
    // so a view that misses the limit of 3 stops the test there.
    bool RunUntilOpen(const char* view, bool open = true) {
        return RunUntil([&] { return IsOpen(view) == open; }, 3);
    }
    // Reads the localization key and not the translated text, so the expectations do not depend on
    // any wording.
    std::string Shown() const {
        return dialogue->conversationText->gameObject()
            .GetComponent<LocalizationSystem::LocalizationComponent>()
            ->Key();
    }
    // The first level of season `season` opens the way a level start does.
    void OpenFirstLevel(int season) {
        // Levels and seasons count from zero, so level 0 is the season's first.
        tutorial->currentLevel = 0;
        tutorial->currentSeason = season;
        tutorial->DelayedOpen();
    }

    std::shared_ptr<Services::testing::CallLog> calls;
    TutorialManager* tutorial = nullptr;
    TutorialDialogueView* dialogue = nullptr;
};

TEST_F(TutorialDialogueTest, TheSeasonsLastLinesAreShownOneByOneAndTheCardFollows) {
    auto& conversations = tutorial->tutorialRecipesData.tutorialConversations;
    // Two entries share season 0, and a lookup that took the first match would show
    // EarlierLocaleKey.
    conversations = {
        Lines(0, {"EarlierLocaleKey"}, {OwnerHappyness::sad}),
        Lines(1, {"OtherSeasonLocaleKey"}, {OwnerHappyness::sad}),
        Lines(0, {"FirstLocaleKey", "SecondLocaleKey"}, {OwnerHappyness::happy, OwnerHappyness::normal})};
    OpenFirstLevel(0);
    ASSERT_TRUE(RunUntilOpen(kDialogue));
    EXPECT_EQ(Shown(), "FirstLocaleKey") << "the later entry of the season wins";
    EXPECT_FALSE(tutorial->CanPauseGame()) << "no pause while the owner speaks";
    EXPECT_FALSE(IsOpen(kCard));

    // Two lines take two presses: the first moves to the second key and leaves the view open, the
    // second finds no line left and ends the dialogue.
    dialogue->continueButton->Click();
    EXPECT_EQ(Shown(), "SecondLocaleKey");
    EXPECT_TRUE(IsOpen(kDialogue));
    dialogue->continueButton->Click();
    // The flag and the pause are checked without stepping the world, because they change with the
    // press itself, while the card has to wait for the view to close.
    EXPECT_TRUE(dialogue->finished);
    EXPECT_TRUE(tutorial->CanPauseGame());
    ASSERT_TRUE(RunUntilOpen(kCard)) << "the card opens once the dialogue has closed";
    EXPECT_FALSE(IsOpen(kDialogue));
    const auto* card = run->Engine().FindObjectOfType<UI::NewRecipeView>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->buttonsContainer->activeSelf()) << "the level's card, with its level buttons";
    EXPECT_FALSE(card->closeButton->activeSelf());

    dialogue->continueButton->Click();
    EXPECT_EQ(Shown(), "SecondLocaleKey") << "presses after the end do nothing";
}

TEST_F(TutorialDialogueTest, SkipEndsTheDialogueAtOnceAndTheDialogueOpensAgainFromItsFirstLine) {
    tutorial->tutorialRecipesData.tutorialConversations = {
        Lines(0, {"FirstLocaleKey", "SecondLocaleKey", "ThirdLocaleKey"}, {})};  // no moods: the usual face
    OpenFirstLevel(0);
    ASSERT_TRUE(RunUntilOpen(kDialogue));
    dialogue->skipButton->Click();
    EXPECT_TRUE(dialogue->finished);
    EXPECT_TRUE(tutorial->CanPauseGame());
    ASSERT_TRUE(RunUntilOpen(kCard));
    // The skip leaves the text where it was; walking through the remaining lines would have ended
    // on ThirdLocaleKey.
    EXPECT_EQ(Shown(), "FirstLocaleKey");

    ViewManager::GetInstance()->CloseViewController(ViewType(kCard), false);
    ASSERT_TRUE(RunUntilOpen(kCard, false));
    OpenFirstLevel(0);
    ASSERT_TRUE(RunUntilOpen(kDialogue));
    // The flag was true after the skip, so false here shows that opening the view resets it.
    EXPECT_FALSE(dialogue->finished);
    EXPECT_EQ(dialogue->currentStep, 0);
}

TEST_F(TutorialDialogueTest, ADialogueWithoutLinesEndsAtOnceAndLeavesPausingAllowed) {
    // The season has an entry, but one with no keys, which is a different case from the next test,
    // where no entry matches.
    tutorial->tutorialRecipesData.tutorialConversations = {Lines(0, {}, {})};
    OpenFirstLevel(0);
    ASSERT_TRUE(RunUntilOpen(kCard));
    EXPECT_TRUE(dialogue->finished);
    EXPECT_TRUE(tutorial->CanPauseGame());
}

TEST_F(TutorialDialogueTest, AFirstLevelWithoutLinesForItsSeasonAndALaterLevelOpenTheCardAtOnce) {
    tutorial->tutorialRecipesData.tutorialConversations = {Lines(0, {"FirstLocaleKey"}, {})};
    // Season 1 fails on the season, as only season 0 has lines, and level 2 fails on the level.
    // The card is closed after each pass, so the next one cannot find it still open.
    for (const auto& [season, levelIndex] : {std::pair{1, 0}, std::pair{0, 2}}) {
        SCOPED_TRACE(testing::Message() << "season " << season << ", level " << levelIndex);
        tutorial->currentSeason = season;
        tutorial->currentLevel = levelIndex;
        tutorial->DelayedOpen();
        ASSERT_TRUE(RunUntilOpen(kCard));
        EXPECT_FALSE(IsOpen(kDialogue));
        ViewManager::GetInstance()->CloseViewController(ViewType(kCard), false);
        ASSERT_TRUE(RunUntilOpen(kCard, false));
    }
}

TEST_F(TutorialDialogueTest, SkippingOnTheCardReportsTheRecipesTutorialOnlyWhenOneIsAuthored) {
    TutorialRecipe coffee;
    // The id ends in a space: the lookup by "coffeeRecipe" must still find it, and the report must
    // carry it unchanged.
    coffee.recipeID = "coffeeRecipe ";
    coffee.level = 4;
    coffee.steps = {TutorialProbe(EStepType::LastStep, "", 0)};
    tutorial->tutorialRecipesData.tutorialRecipeList = {coffee};
    Models::RecipesModel recipe;
    for (const char* id : {"teaRecipe", "coffeeRecipe"}) {
        recipe.id = std::string(id);
        tutorial->SkipTutorial(recipe);
        EXPECT_TRUE(tutorial->HasSkippedTutorial);
    }
    const auto usage = calls->Calls("U");
    ASSERT_EQ(usage.size(), 1u) << "only the coffee has a tutorial to skip";
    EXPECT_EQ(usage[0].name, "tutorial_skipped");
    // The stage is the authored level plus one, so level 4 is reported as 5.
    const Services::SinkParameters expected = {{"recipe", std::string("coffeeRecipe ")},
                                               {"restaurant", std::string("CoffeeShop")},
                                               {"stage", std::int64_t{5}}};
    EXPECT_EQ(usage[0].parameters, expected);
    for (const auto& call : calls->Calls("A"))
        EXPECT_NE(call.name, "tutorial_skipped") << "usage analytics only";

    // The recipe still holds "coffeeRecipe" from the last pass of the loop and the skip flag is
    // still set; this start uses the flag up.
    tutorial->StartTutorial(recipe, true);
    EXPECT_FALSE(tutorial->IsTutorialActive) << "the skipped tutorial does not run";
    EXPECT_FALSE(tutorial->HasSkippedTutorial);
    EXPECT_EQ(calls->Calls("U").size(), 1u) << "neither started nor finished";
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
