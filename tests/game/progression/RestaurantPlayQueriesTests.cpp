/*
 * Checks the questions that the kitchen asks the restaurant manager during play: processing times,
 * chair slots, allowed steps, recipe lists, the tutorial's recipe and plate pictures. The fixture
 * goes through a real start first, so that the manager, the profile and the current restaurant
 * exist, and then swaps the loaded record for a small one built in the test. The answers combine
 * that record with the upgrade levels in the player's profile, and for processing times also with
 * whether a tutorial is active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/tutorial/TutorialManager.h"
#include "tests/game/content/ContentBuilders.h"
#include "tests/game/kitchen/TutorialStepFixture.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using namespace content_test;
using progression_test::ProgressionTestRun;

UpgradableLevelInfo Times(int process, int overProcess, int slots = 1) {
    UpgradableLevelInfo info = LevelInfo("picture", slots);
    info.processTime = process;
    info.overProcessTime = overProcess;
    return info;
}

IngredientsModel Ingredient(std::string id, std::string status, Text upgradable) {
    IngredientsModel ingredient;
    ingredient.ingredientId = std::move(id);
    ingredient.ingredientStatus = std::move(status);
    ingredient.upgradableId = std::move(upgradable);
    return ingredient;
}

// The last level is one less than the number of slot entries, and the entries are the level infos
// in order: {2, 4, 6} gives last level 2, which opens 6 slots. The list must not be empty, or the
// last level would be -1.
Upgradable Decoration(std::string key, DecorationType type, std::vector<int> slots) {
    Upgradable upgradable =
        MakeUpgradable(std::move(key), static_cast<int>(slots.size()) - 1, 0, UpgradableType::Decoration);
    upgradable.decorationType = type;
    for (int open : slots) upgradable.upgradeLevelInfos.push_back(Times(0, 0, open));
    return upgradable;
}

// The managers in place, with a built record standing in for the loaded one.
class RestaurantPlayQueriesTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the manager
    // pointer without checking it again.
    void SetUp() override {
        run.emplace(folder.Path());
        run->PlaceManagers();
        run->Step(3);
        restaurants = RestaurantManager::GetInstance();
        ASSERT_NE(restaurants, nullptr);
        ASSERT_EQ(restaurants->CurrentRestaurantId(), "CoffeeShop");
    }
    void Use(const RestaurantData& record) {
        // The manager gets its own copy. Later changes to the test's record have no effect until
        // Use is called again, which is why the tests repeat the call after adding entries.
        restaurants->currentRestaurantData = std::make_shared<RestaurantData>(record);
    }
    void SetLevel(const std::string& key, int level) {
        // Levels are saved under CoffeeShop, the id that SetUp has made sure is current. Under
        // another id the queries would not see them.
        run->Player().SaveUpgradeData("CoffeeShop", key, level, false);
    }
    Gameplay::TutorialManager& Tutorial() { return *Gameplay::LevelTutorial(run->Engine()); }

    test_support::TempDir folder;
    // Declared after the folder, so it is destroyed first and the run has ended before its folder
    // goes away.
    std::optional<ProgressionTestRun> run;
    RestaurantManager* restaurants = nullptr;
};

TEST_F(RestaurantPlayQueriesTest, ARunningTutorialMakesProcessingTimesOneOnlyForTheCurrentLevelQuery) {
    RestaurantData record;
    Upgradable coffee = MakeUpgradable("coffee", 1, 0);
    coffee.upgradeLevelInfos = {Times(5, 8), Times(4, 7)};
    record.upgradables = {coffee};
    record.ingredients = {Ingredient("latte", "raw", Text("coffee"))};
    Use(record);
    SetLevel("coffee", 1);

    struct Expect {
        int process, overProcess;
    };
    auto check = [&](const UpgradableLevelInfo& info, Expect expect, const char* what) {
        EXPECT_EQ(info.processTime, expect.process) << what;
        EXPECT_EQ(info.overProcessTime, expect.overProcess) << what;
    };
    // The saved level 1 selects the second entry, with times 4 and 7.
    check(restaurants->GetUpgradableInfoByCurrentLevel(Text("coffee")), {4, 7}, "before the tutorial");
    Gameplay::TutorialManager& tutorial = Tutorial();
    tutorial.IsTutorialActive = true;
    check(restaurants->GetUpgradableInfoByCurrentLevel(Text("coffee")), {1, 1}, "during the tutorial");
    // The query by ingredient keeps the real times while the tutorial runs; the shortened ones
    // belong to the query by current level. An item made meanwhile carries the shortened times
    // too, as the next checks show.
    check(restaurants->GetUpgradableInfoByIngredient(Text("latte")), {4, 7}, "by ingredient, during");

    const auto item = restaurants->GetIngredientItem(Text("latte"));
    EXPECT_EQ(item->ingredientStatus, Text("raw"));
    EXPECT_EQ(item->processCount, 0);
    EXPECT_FALSE(item->itemOverProcessed);
    check(item->upgradableLevel, {1, 1}, "item made during the tutorial");
    // An unknown id still gives an item, not null. Its model is invalid, its status is absent and
    // no slots are open, but the tutorial's times of 1 apply to it all the same.
    const auto unknown = restaurants->GetIngredientItem(Text("tea"));
    EXPECT_FALSE(unknown->ingredientsModel.IsValid());
    EXPECT_FALSE(unknown->ingredientStatus.has_value());
    check(unknown->upgradableLevel, {1, 1}, "unknown item during the tutorial");
    EXPECT_EQ(unknown->upgradableLevel.slotsUnlocked, 0);

    tutorial.IsTutorialActive = false;
    // The real times return as soon as the flag is cleared, so the shortened ones are applied to
    // the answer and are not stored in the manager's record.
    check(restaurants->GetUpgradableInfoByCurrentLevel(Text("coffee")), {4, 7}, "after the tutorial");
    EXPECT_EQ(record.upgradables[0].upgradeLevelInfos[1].processTime, 4);
}

TEST_F(RestaurantPlayQueriesTest, ChairSlotsComeFromTheFirstChairDecorationAtThePlayersLevel) {
    RestaurantData record;
    // With no chair decoration in the record the slot count falls back to 3 and the unlocked level
    // to 0.
    record.upgradables = {Decoration("tables", DecorationType::BaseObjects, {0, 0})};
    Use(record);
    EXPECT_EQ(restaurants->GetChairSlotsUnlockedDecorationUpgradable(), 3);
    EXPECT_EQ(restaurants->GetDecorationUnlockedLevel(DecorationType::Chair), 0);

    // Level 2 of chairsA opens 6 slots. The 9s of chairsB would show up if a later chair
    // decoration were used instead of the first.
    record.upgradables.push_back(Decoration("chairsA", DecorationType::Chair, {2, 4, 6}));
    record.upgradables.push_back(Decoration("chairsB", DecorationType::Chair, {9, 9, 9}));
    Use(record);
    SetLevel("chairsA", 2);
    EXPECT_EQ(restaurants->GetChairSlotsUnlockedDecorationUpgradable(), 6);
    EXPECT_EQ(restaurants->GetDecorationUnlockedLevel(DecorationType::Chair), 2);
    EXPECT_EQ(restaurants->GetDecorationUpgradableLevelInfo().size(), 3u);
}

TEST_F(RestaurantPlayQueriesTest, AllowedProcessFollowsEveryStepDepthFirstAndKeepsDuplicates) {
    RestaurantData record;
    // The walk goes backwards from the dish: X in s2 is made by q2 from s1, and that by q1 from
    // s0. The answer therefore lists q2 before q1.
    record.process = {Process("grill", {Step("X", "s0", "q1", "X", "s1")}),
                      Process("plate", {Step("X", "s1", "q2", "X", "s2")})};
    record.recipes = {Recipe("r1", "X", "s2", 1, 1)};
    Use(record);
    struct Triple {
        std::string ingredient, status, process;
        bool operator==(const Triple&) const = default;
    };
    auto triples = [&](int level, int season) {
        std::vector<Triple> answer;
        for (const RecipeProcess& step : restaurants->AllowedProcess(level, season))
            answer.push_back(
                {step.ingridientId.value_or(""), step.statusId.value_or(""), step.processID.value_or("")});
        return answer;
    };
    const std::vector<Triple> one = {{"X", "s1", "q2"}, {"X", "s0", "q1"}};
    EXPECT_EQ(triples(1, 1), one);

    // The second recipe wants the same dish, so both steps appear again, four in total. The third
    // unlocks at level 2 of season 1 and adds nothing to a query for level 1.
    record.recipes.push_back(Recipe("r2", "X", "s2", 1, 1));
    record.recipes.push_back(Recipe("later", "X", "s1", 1, 2));
    Use(record);
    std::vector<Triple> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(triples(1, 1), two);
}

TEST_F(RestaurantPlayQueriesTest, RecipesAreListedByIngredientThenUnlockSeasonThenLevel) {
    RestaurantData record;
    // The bun comes before the tarts by ingredient id. Between the tarts, season 1 level 3 comes
    // before season 2 level 1, so the season outweighs the level. The custom recipe would sort
    // first under aaa, but custom recipes are not listed.
    record.recipes = {Recipe("late", "tart", "done", 2, 1), Recipe("early", "tart", "done", 1, 3),
                      Recipe("lone", "bun", "done", 3, 1)};
    record.customRecipes = {Recipe("custom", "aaa", "done", 1, 1)};
    Use(record);
    EXPECT_EQ(Ids(restaurants->GetRecipes()), (std::vector<std::string>{"lone", "early", "late"}));
}

TEST_F(RestaurantPlayQueriesTest, TheTutorialRecipeIsTheRecipeUnlockingAtTheLevelBeforeACustomOne) {
    RestaurantData record;
    record.recipes = {Recipe("before", "a", "s", 1, 1), Recipe("here", "b", "s", 1, 2)};
    record.customRecipes = {Recipe("customHere", "c", "s", 1, 2), Recipe("customOnly", "d", "s", 1, 3)};
    Use(record);
    struct Case {
        int level;
        const char* expected;  // "" : the empty recipe
    };
    // At level 2 both lists have a match and the regular recipe wins. Level 3 has a custom match
    // alone, and level 4 has none, which gives a recipe without an id.
    for (const Case& c : {Case{2, "here"}, Case{3, "customOnly"}, Case{4, ""}}) {
        const RecipesModel recipe = restaurants->GetRecipeForTutorial(c.level, 1);
        EXPECT_EQ(recipe.id.value_or(""), c.expected) << "level " << c.level;
    }
}

TEST_F(RestaurantPlayQueriesTest, ThePlateFollowsTheIngredientsUpgradeLevel) {
    RestaurantData record;
    record.ingredients = {Ingredient("latte", "raw", Text("coffee"))};
    record.upgradables = {MakeUpgradable("coffee", 2, 3)};
    // The picture is found in steps: latte names the coffee upgradable, whose saved level is the
    // index into this list. With nothing saved the level is 0, so plate0 is used.
    record.plateImage = {"plate0", "plate1", "plate2"};
    Use(record);
    EXPECT_EQ(restaurants->GetPlateImage(Text("latte")), "plate0");
    SetLevel("coffee", 2);
    EXPECT_EQ(restaurants->GetPlateImage(Text("latte")), "plate2");
    EXPECT_EQ(restaurants->GetItemCurrentLevel(Text("coffee")), 2);
}

}  // namespace
}  // namespace Brisolo::Managers
