/*
 * Builds small RestaurantData values in memory and checks what their queries answer for recipes,
 * stations, processes, seasons and upgradables. Three outcomes recur: duplicates are settled by
 * position, a key that matches nothing gives an empty record, and an index outside the content
 * throws ContentIndexOutOfRange. The records are made so that each candidate differs in one field,
 * which tells the test which one was chosen. Player levels and random draws are passed in as
 * functions, so those tests decide them and can watch how they are called.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/ContentIndexOutOfRange.h"
#include "tests/game/content/ContentBuilders.h"

namespace {

using namespace content_test;

TEST(RestaurantDataFinders, LastMatchFindersAnswerTheLastMatchingRecord) {
    RestaurantData data;
    // Both lattes share an id but differ in ingredient, so "coffee" in the answer means the second
    // one was taken. In the same way coffee and ready fit entries 1 and 2, and the later one is
    // the mocha.
    data.recipes = {Recipe("latte", "milk", "foamed"), Recipe("latte", "coffee", "ready"),
                    Recipe("mocha", "coffee", "ready")};
    data.ingredients.resize(3);
    data.ingredients[0].ingredientId = "bean";
    data.ingredients[0].ingredientStatus = "raw";
    data.ingredients[1].ingredientId = "bean";
    data.ingredients[1].ingredientStatus = "ground";
    data.ingredients[2].ingredientId = "leaf";
    data.ingredients[2].ingredientStatus = "raw";
    // The stations overlap on purpose. Oven is the type of the first two, which only their process
    // tells apart, while bake and the raw dough belong to both the first and the third. A
    // last-match finder answers grill for dough, and a first-match finder answers oven.
    data.stations = {Station("oven", "bake", "dough", "raw", "ovenUp"),
                     Station("oven", "roast", "bean", "raw", "ovenUp"),
                     Station("grill", "bake", "dough", "raw", "grillUp")};
    // The first bake has no steps and the second has one, so a count of 1 identifies the second.
    data.process = {Process("bake", {}), Process("bake", {Step("x", "s", "p", "y", "t")})};

    EXPECT_EQ(data.GetRecipeById("latte").ingredientId, "coffee");
    // The same last match, asked through the name callers use to test for a recipe.
    EXPECT_EQ(data.GetRecipeByIngredientAndStatus("coffee", "ready").id, "mocha");
    EXPECT_EQ(data.CheckIfRecipeExist("coffee", "ready").id, "mocha");
    EXPECT_EQ(data.GetIngredient("bean").ingredientStatus, "ground");
    EXPECT_EQ(data.GetIngredientByIdAndStatus("bean", "raw").ingredientStatus, "raw");
    EXPECT_EQ(data.GetProcessByName("bake").processRequirements.size(), 1u);
    EXPECT_EQ(data.GetStationByType("oven").process, "roast");
    EXPECT_EQ(data.GetStationByUpgradableId("ovenUp").process, "roast");
    EXPECT_EQ(data.GetStationByProcess("bake").objectType, "grill");
    EXPECT_EQ(data.GetStationsByIngredientAndStatus("dough", "raw").objectType, "grill");
    // The one first-match station finder.
    EXPECT_EQ(data.GetStationByIngredientIdAndStatus("dough", "raw").objectType, "oven");
}

TEST(RestaurantDataFinders, MissesAnswerTheEmptyRecordThatIsNotValid) {
    RestaurantData data;
    data.recipes = {Recipe("latte", "coffee", "ready")};
    data.stations = {Station("oven", "bake")};

    EXPECT_FALSE(data.GetRecipeById("tea").IsValid());
    EXPECT_FALSE(data.GetRecipeById("Latte").IsValid()) << "keys are case-sensitive";
    EXPECT_FALSE(data.GetRecipeById(std::nullopt).IsValid()) << "an absent text equals only an absent text";
    EXPECT_FALSE(data.CheckIfRecipeExist("coffee", "cold").IsValid());
    EXPECT_FALSE(data.GetIngredient("coffee").IsValid());
    EXPECT_FALSE(data.GetStationByType("grill").IsValid());
    EXPECT_FALSE(data.GetStationByIngredientIdAndStatus("x", "y").IsValid());
    // For a process, the miss shows in its absent name.
    EXPECT_FALSE(data.GetProcessByName("bake").process.has_value());
    // An unknown key is a plain miss even with an index. The index is only held against the
    // entries of upgradables that carry the key, and here there are none.
    EXPECT_FALSE(data.GetUpgradableLevelInfo("nothing", 0).IsValid());
}

TEST(RestaurantDataFinders, AnswersAreCopiesThatLeaveTheContentAlone) {
    RestaurantData data;
    data.recipes = {Recipe("latte", "coffee", "ready")};
    // Both the single record and the list are changed after the call, and the content is then
    // asked again. If a finder handed out references, the id or the list size would differ.
    auto recipe = data.GetRecipeById("latte");
    recipe.id = "changed";
    auto list = data.GetAllRecipesByLevel(1, 1);
    list.clear();
    EXPECT_EQ(data.recipes.front().id, "latte");
    EXPECT_EQ(data.GetAllRecipesByLevel(1, 1).size(), 1u);
}

TEST(RestaurantDataProcesses, RequirementsByResultComeFromTheFirstProcessThatMakesTheItem) {
    RestaurantData data;
    // Only bake and roast make a finished cake. Bake comes first, so both of its steps are
    // returned in their order, and step d of roast is left out because the search has ended by
    // then.
    data.process = {
        Process("cut", {Step("a", "raw", "p1", "other", "done")}),
        Process("bake", {Step("b", "raw", "p2", "cake", "done"), Step("c", "raw", "p3", "cake", "done")}),
        Process("fry", {}), Process("roast", {Step("d", "raw", "p4", "cake", "done")})};

    const auto rules = data.GetProcessRequirementsByResult("cake", "done");
    ASSERT_TRUE(rules.has_value());
    ASSERT_EQ(rules->size(), 2u);
    EXPECT_EQ((*rules)[0].ingredientId, "b");
    EXPECT_EQ((*rules)[1].ingredientId, "c");
    EXPECT_FALSE(data.GetProcessRequirementsByResult("cake", "burnt").has_value())
        << "none, not an empty list";
}

TEST(RestaurantDataProcesses, StationByProcessIdStopsAtTheFirstProcessWithThatResult) {
    RestaurantData data;
    // Both processes contain mix, but only blend has a station. The search settles on orphan and
    // then finds no station for it, so the order of this list decides the answer. Only blend
    // contains whip, so that lookup does reach the blender.
    data.process = {
        Process("orphan", {Step("a", "raw", "mix", "b", "done")}),
        Process("blend", {Step("a", "raw", "mix", "b", "done"), Step("e", "raw", "whip", "f", "done")})};
    data.stations = {Station("blender", "blend")};

    EXPECT_FALSE(data.GetStationByProcessId("mix").IsValid())
        << "the first process holding the result is run by no station, even though a later one is";
    EXPECT_EQ(data.GetStationByProcessId("whip").objectType, "blender");
    EXPECT_FALSE(data.GetStationByProcessId("nothing").IsValid());
}

TEST(RestaurantDataRecipes, RecipesByLevelFilterBySeasonAndUnlockLevel) {
    RestaurantData data;
    // Each id spells out its season and unlock level, so s2l3 is season 2, level 3, and the
    // expected lists can be read without looking back here.
    data.recipes = {Recipe("s1l1", "a", "x", 1, 1), Recipe("s1l9", "b", "x", 1, 9),
                    Recipe("s2l1", "c", "x", 2, 1), Recipe("s2l3", "d", "x", 2, 3),
                    Recipe("s2l4", "e", "x", 2, 4), Recipe("s3l1", "f", "x", 3, 1)};
    data.customRecipes = {Recipe("c2l2", "g", "x", 2, 2), Recipe("c1l1", "h", "x", 1, 1)};

    struct Case {
        int level;
        int season;
        std::vector<std::string> byLevel;
        std::vector<std::string> allByLevel;
        std::vector<std::string> customByLevel;
    };
    // Take level 3 in season 2. The plain query keeps season 2 recipes unlocked at 3 or lower, so
    // s2l4 drops out. The "all" query puts every season 1 recipe before them, even s1l9, because
    // the level limit applies to the current season alone. At level 0 that leaves just the two
    // from season 1. Custom recipes follow the plain rule on their own list.
    const std::vector<Case> cases = {
        {3, 2, {"s2l1", "s2l3"}, {"s1l1", "s1l9", "s2l1", "s2l3"}, {"c2l2"}},
        {1, 1, {"s1l1"}, {"s1l1"}, {"c1l1"}},
        {10, 1, {"s1l1", "s1l9"}, {"s1l1", "s1l9"}, {"c1l1"}},
        {0, 2, {}, {"s1l1", "s1l9"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " season " << c.season);
        EXPECT_EQ(Ids(data.GetRecipesByLevel(c.level, c.season)), c.byLevel);
        EXPECT_EQ(Ids(data.GetAllRecipesByLevel(c.level, c.season)), c.allByLevel);
        EXPECT_EQ(Ids(data.GetCustomRecipesByLevel(c.level, c.season)), c.customByLevel);
    }
}

TEST(RestaurantDataSeasons, LevelCountAddsUpUnevenSeasons) {
    RestaurantData data;
    EXPECT_EQ(data.GetLevelCount(), 0);
    // The sizes differ so that the sum, 10 + 10 + 5 = 25, cannot be confused with the number of
    // seasons times the size of the first, which would be 30.
    data.seasons = {Season(10), Season(10), Season(5)};
    EXPECT_EQ(data.GetLevelCount(), 25);
}

TEST(RestaurantDataSeasons, SeasonAndLevelIndexesOutsideTheContentAreErrors) {
    RestaurantData data;
    // The levels of a season count up from the given stage time, so the second level of the second
    // season has 201.
    data.seasons = {Season(3, 100), Season(2, 200)};
    EXPECT_EQ(data.GetSeasonLevel(1, 1).stageTimeNormalMode, 201);
    EXPECT_EQ(data.GetSeasonModel(1).levels.size(), 2u);

    // Indexes start at 0 and the limit belongs to the season asked for: level 2 is outside season
    // 1, which has two levels, but would be inside season 0, which has three. Negative values have
    // to be refused too and must not wrap round to a large unsigned index.
    const std::vector<std::pair<int, int>> outside = {{2, 0}, {-1, 0}, {1, 2}, {0, -1}, {0, 3}};
    for (auto [season, level] : outside) {
        SCOPED_TRACE(testing::Message() << "season " << season << " level " << level);
        EXPECT_THROW((void)data.GetSeasonLevel(season, level), ContentIndexOutOfRange);
    }
    EXPECT_THROW((void)data.GetSeasonModel(2), ContentIndexOutOfRange);
    EXPECT_THROW((void)data.GetSeasonModel(-1), std::out_of_range) << "callers may catch the standard type";
}

TEST(RestaurantDataSeasons, StageTimeIsTheNormalModeTimePlusHalfAMinute) {
    SeasonLevel level;
    // 90 + 30 gives 120. The hard mode time is set to a different number so that using it would
    // show.
    level.stageTimeNormalMode = 90;
    level.stageTimeHardMode = 10;
    EXPECT_EQ(level.GetStageTime(), 120);
}

TEST(RestaurantDataUpgradables, LevelInfoIndexesEveryUpgradableOfTheKey) {
    RestaurantData data;
    // The two ovens have 3 and 5 entries. Index 2 exists in both, while index 3 exists only in the
    // later one, which is the one that would supply the answer.
    data.upgradables = {MakeUpgradable("oven", 2, 3), MakeUpgradable("other", 9, 10),
                        MakeUpgradable("oven", 4, 5)};

    EXPECT_EQ(data.GetUpgradableLevelInfo("oven", 2).upgradableImageName, "oven_2");
    EXPECT_EQ(data.GetUpgradableLevelInfo("oven", 0).slotsUnlocked, 1);
    // The last oven holds entry 3, but the earlier, shorter one does not: that is a content error.
    EXPECT_THROW((void)data.GetUpgradableLevelInfo("oven", 3), ContentIndexOutOfRange);
    EXPECT_THROW((void)data.GetUpgradableLevelInfo("oven", -1), ContentIndexOutOfRange);
    EXPECT_EQ(data.GetUpgradableLevelInfo("other", 9).upgradableImageName, "other_9");
}

TEST(RestaurantDataUpgradables, LastLevelImageIsTheEntryAtMaxLevel) {
    struct Case {
        int maxLevel;
        int infos;
        Text expected;
    };
    // A negative maxLevel gives the first entry, so -1 with two infos answers "u_0". Without any
    // infos the answer is an empty text, even for a maxLevel of 3. The index error is left for a
    // list that has entries but too few of them, such as 4 with two infos.
    const std::vector<Case> cases = {{2, 3, "u_2"}, {-1, 2, "u_0"}, {0, 1, "u_0"}, {3, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxLevel " << c.maxLevel << " with " << c.infos << " infos");
        EXPECT_EQ(MakeUpgradable("u", c.maxLevel, c.infos).GetLastLevelImageName(), c.expected);
    }
    EXPECT_THROW((void)MakeUpgradable("u", 4, 2).GetLastLevelImageName(), ContentIndexOutOfRange);
}

TEST(RestaurantDataUpgradables, NotMaxedUpgradablesFollowThePlayersLevels) {
    RestaurantData data;
    data.upgradables = {MakeUpgradable("a", 2, 3), MakeUpgradable("b", 2, 3, UpgradableType::Decoration),
                        MakeUpgradable("c", 2, 3), MakeUpgradable("d", 1, 2)};
    // The maxLevels are 2 for a and c, and 1 for d. Only c, at level 1, is below its limit. The
    // lookup gives 0 for a key that is not listed.
    const std::map<std::string, int> levels = {{"a", 2}, {"c", 1}, {"d", 3}};
    std::vector<std::string> asked;
    const UpgradableLevelLookup levelOf = [&](const std::string& restaurant, const Text& key) {
        // Recording the restaurant shows that its id reaches the lookup unchanged, once for each
        // of the three stations.
        asked.push_back(restaurant);
        const auto found = levels.find(key.value_or(""));
        return found == levels.end() ? 0 : found->second;
    };

    // The type filter runs first and removes b, so the not-maxed filter receives only a, c and d.
    const auto stations = data.GetUpgradablesByType(UpgradableType::Station);
    ASSERT_EQ(stations.size(), 3u);
    const auto kept = data.GetNotMaxedUpgradables(stations, "Cafe", levelOf);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].key, "c") << "a is at its maxLevel and d above it";
    EXPECT_EQ(asked, std::vector<std::string>(3, "Cafe"));
}

TEST(RestaurantDataUpgradables, RandomNotMaxedUpgradableChoosesAmongTheCandidates) {
    RestaurantData data;
    data.upgradables = {MakeUpgradable("a", 2, 3), MakeUpgradable("b", 2, 3), MakeUpgradable("c", 2, 3),
                        MakeUpgradable("d", 2, 3, UpgradableType::Ingredient)};
    // b stands at its maxLevel of 2 and the others at 0, and d is of another type. That leaves a
    // and c as candidates, in this order.
    const UpgradableLevelLookup levelOf = [](const std::string&, const Text& key) {
        return key == "b" ? 2 : 0;
    };

    std::vector<int> counts;
    for (int pick = 0; pick < 2; ++pick) {
        // The draw receives the number of candidates and returns an index into them. Pick 1 must
        // therefore give c, because b no longer holds a place in the list.
        const RandomIndex fixed = [&](int count) {
            counts.push_back(count);
            return pick;
        };
        EXPECT_EQ(data.GetRandomUpgradableNotMaxedByType(UpgradableType::Station, "Cafe", levelOf, fixed).key,
                  pick == 0 ? "a" : "c");
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 2})) << "the draw is over the candidates only";

    const UpgradableLevelLookup allMaxed = [](const std::string&, const Text&) { return 2; };
    // With every level at 2 nothing is left to draw from, and no index would be valid for a count
    // of 0. A call would throw and fail the test, so passing means the draw is skipped and a
    // record without a key comes back.
    const RandomIndex never = [](int) -> int { throw std::logic_error("no draw without candidates"); };
    EXPECT_FALSE(data.GetRandomUpgradableNotMaxedByType(UpgradableType::Station, "Cafe", allMaxed, never)
                     .key.has_value());
}

}  // namespace
