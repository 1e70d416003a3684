/*
 * Checks when an upgradable unlocks, how the shop list is ordered, how the prestige tables are
 * read and how a dish or prize is picked from another restaurant's record. All tests but the last
 * build a RestaurantData by hand and pass functions in place of level records, upgrade levels and
 * chance, so the outcome is fixed and no engine runs. The last one runs the managers over a
 * temporary folder: a request returns at once and its callback comes in a later step, so results
 * may be read only after stepping.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/progression/OtherRestaurantPicks.h"
#include "game/progression/UpgradableQueries.h"
#include "tests/game/content/ContentBuilders.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using namespace content_test;
namespace Q = UpgradableQueries;

// Stands in for the picture lookup that the unlock table asks for. The tests read only season,
// level and the lock, so an empty name is enough.
Text NoPicture(const Text&) {
    return {};
}

struct NeededBy {
    std::string recipe, upgradable;
    int season, level;
};

// Each recipe made at its own station (of the upgradable) from a base ingredient, unlocking at
// (season, level).
RestaurantData Kitchen(const std::vector<NeededBy>& needs) {
    // The shared id ties the three lists together. For "a", the step of make_a ends in a with
    // status done, which is what recipe a asks for, and station St_a runs make_a and carries the
    // upgradable key. If one of these names differs, the recipe no longer leads to its upgradable.
    RestaurantData data;
    for (const NeededBy& need : needs) {
        const std::string& id = need.recipe;
        data.recipes.push_back(Recipe(id, id, "done", need.season, need.level));
        data.process.push_back(Process("make_" + id, {Step("base", "raw", "p_" + id, id, "done")}));
        data.stations.push_back(Station("St_" + id, "make_" + id, "0", "0", need.upgradable));
    }
    return data;
}

std::pair<int, int> PointOf(const Q::UnlockTable& table, const std::string& key) {
    const auto& info = table.at(key);
    return {info->season, info->level};
}

TEST(UpgradableQueriesTest, AnUpgradableUnlocksAtTheEarliestRecipeThatNeedsIt) {
    // Season counts before level: the grill is needed at (2, 1) and (1, 5) and gets (1, 5), though
    // 5 is the higher level. The fryer's earlier point, (2, 1), comes second in the list, so the
    // first recipe found must not simply win.
    const RestaurantData data =
        Kitchen({{"a", "grill", 2, 1}, {"b", "grill", 1, 5}, {"c", "fryer", 2, 3}, {"d", "fryer", 2, 1}});
    const Q::UnlockTable table = Q::BuildUnlockTable(data, NoPicture);
    EXPECT_EQ(PointOf(table, "grill"), std::make_pair(1, 5));
    EXPECT_EQ(PointOf(table, "fryer"), std::make_pair(2, 1));
}

TEST(UpgradableQueriesTest, UnlockPointsAreLockedUntilTheirLevelHasARecord) {
    RestaurantData data = Kitchen({{"a", "grill", 1, 1}});
    data.stationUnlockInfos = Q::BuildUnlockTable(data, NoPicture);
    bool firstLevelWon = false;
    // Unlock points count from 1 and level records from 0, so the point (1, 1) waits for the
    // record (0, 0). The flag is captured by reference, so the same function gives a new answer
    // once it changes.
    const Q::HasLevelRecord records = [&](int season, int level) {
        return firstLevelWon && season == 0 && level == 0;
    };
    EXPECT_TRUE(Q::UnlockInfo(data, Text("grill"), records)->locked);
    firstLevelWon = true;
    // The table was not rebuilt after the win, so the lock has to be worked out from the records
    // on each query and not read from the stored entry.
    EXPECT_FALSE(Q::UnlockInfo(data, Text("grill"), records)->locked);

    // Needed by no recipe and named by no station: from the start, never locked.
    const auto free = Q::UnlockInfo(data, Text("plant"), [](int, int) { return false; });
    EXPECT_EQ(std::make_pair(free->season, free->level), std::make_pair(0, 0));
    EXPECT_FALSE(free->locked);
    // A key the table lacks takes its station's own point.
    data.stations.push_back(Station("Sink", "0", "0", "0", "sink"));
    // The sink joins after the table was built, so the table has no entry for it and its station's
    // own fields decide. It stays locked because records only knows (0, 0).
    data.stations.back().unlockSeason = 2;
    data.stations.back().unlockLevel = 4;
    const auto sink = Q::UnlockInfo(data, Text("sink"), records);
    EXPECT_EQ(std::make_pair(sink->season, sink->level), std::make_pair(2, 4));
    EXPECT_TRUE(sink->locked);
}

// The item "single" unlocks at (1, 1) and would stand near the front, but it has one level and so
// nothing to buy. The two items at (1, 3) tie and must keep their content order, first13 before
// second13.
TEST(UpgradableQueriesTest, TheShopListSkipsSingleLevelItemsAndSortsStablyByUnlockPoint) {
    RestaurantData data = Kitchen({{"a", "first13", 1, 3},
                                   {"b", "only11", 1, 1},
                                   {"c", "only21", 2, 1},
                                   {"d", "second13", 1, 3},
                                   {"e", "single", 1, 1}});
    for (const char* key : {"first13", "only11", "only21", "second13"})
        data.upgradables.push_back(MakeUpgradable(key, 1, 2));
    data.upgradables.push_back(MakeUpgradable("single", 0, 1));
    data.stationUnlockInfos = Q::BuildUnlockTable(data, NoPicture);
    std::vector<std::string> keys;
    // With no level records these unlock points are all locked, yet the items are still listed: a
    // lock does not take an item off the list.
    for (const Upgradable& upgradable : Q::Ordered(data, [](int, int) { return false; }))
        keys.push_back(upgradable.key.value_or(""));
    EXPECT_EQ(keys, (std::vector<std::string>{"only11", "first13", "second13", "only21"}));
}

TEST(UpgradableQueriesTest, PrestigeTablesClampToTheirLastEntryAndRefuseBadIndexes) {
    RestaurantData data;
    data.prestigeValues = {100, 200, 300};
    data.prestigeRewads = {{10, 0, 0, 0}, {20, 1, 0, 0}};
    // Level 2 is the last of three entries and gives 300; level 7 lies past the end and gives 300
    // as well.
    for (auto [level, goal] : std::vector<std::pair<int, int>>{{0, 100}, {2, 300}, {7, 300}})
        EXPECT_EQ(Q::PrestigeGoal(data, level), goal) << "level " << level;
    EXPECT_EQ(Q::PrestigeReward(data, 5).softCurrency, 20);
    // Collecting starts just before the two bad lookups. A negative level and an empty table each
    // give 0 and log one error, hence the count of 2.
    progression_test::LogLines logs;
    EXPECT_EQ(Q::PrestigeGoal(data, -1), 0);
    EXPECT_EQ(Q::PrestigeReward(RestaurantData{}, 0).softCurrency, 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "has no entry for prestige level"), 2);
}

TEST(OtherRestaurantPicksTest, ARandomDishIsOneOfTheLevelsDishesAndCanBeTheLast) {
    RestaurantData other;
    other.restaurantIngredientSpritesAddress = "atlases/food_burger_shop";
    other.restaurantConfig = std::make_shared<RestaurantConfig>();
    other.restaurantConfig->restaurantId = "BurgerShop";
    // The soda is left out as a beverage and the last recipe because it unlocks only at level 4.
    // That leaves two candidates.
    other.recipes = {Recipe("burger", "burger", "done"), Recipe("soda", "soda", "done", 1, 1, "beverage"),
                     Recipe("fries", "fries", "done"), Recipe("later", "later", "done", 1, 4)};
    IngredientsModel fries;
    fries.ingredientId = "fries";
    fries.ingredientStatus = "done";
    fries.ingredientsImages = {{"fries", "done", "fries_pic", {}}};
    other.ingredients = {fries};

    std::set<std::string> seen;
    for (int pick = 0; pick < 3; ++pick) {
        // The picker gets the number of candidates and returns an index below it. With a count of
        // 2 the three rounds give 0, 1 and 0, so both dishes turn up. The burger has no ingredient
        // entry here and can still be picked.
        const auto dish = PickRandomDish(other, 2, 1, [pick](int count) { return pick % count; });
        ASSERT_TRUE(dish);
        seen.insert(dish->ingredientId);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"burger", "fries"}));
    // Index count - 1 must reach the last dish. The fries also show where the parts come from: the
    // picture from the ingredient entry with the matching status, the atlas address and restaurant
    // id from the record.
    const auto last = PickRandomDish(other, 2, 1, [](int count) { return count - 1; });
    EXPECT_EQ(*last, (RandomDish{"fries", "fries_pic", "atlases/food_burger_shop", "BurgerShop"}));
    EXPECT_FALSE(PickRandomDish(other, 1, 2, [](int) { return 0; }));
}

TEST(OtherRestaurantPicksTest, ARandomUpgradablePrizeOrTheEmptyPrizeWhenAllAreMaxed) {
    RestaurantData other;
    other.restaurantStationsSpritesAddress = "atlases/burgershop_stations";
    Upgradable grill = MakeUpgradable("grill", 2, 3);
    grill.localizationKey = "GrillKey";
    other.upgradables = {grill};
    int grillLevel = 1;
    // The level is read through a reference, so raising grillLevel below changes what the next
    // pick sees.
    const UpgradableLevelLookup levels = [&](const std::string&, const Text&) { return grillLevel; };
    const auto first = [](int) { return 0; };

    EXPECT_EQ(PickRandomUpgradable(other, UpgradableType::Station, "BurgerShop", 1, 0, levels, first),
              (UpgradablePrize{GachaPrizeType::Station, "grill", "BurgerShop", "grill_2",
                               "atlases/burgershop_stations", "GrillKey", 1, 0, 2}));
    // At level 1 the grill could still be offered, with picture grill_2. At level 2 it is maxed,
    // so the prize has empty texts but keeps its type and the amount passed in, 5.
    grillLevel = 2;
    EXPECT_EQ(PickRandomUpgradable(other, UpgradableType::Station, "BurgerShop", 5, 0, levels, first),
              (UpgradablePrize{GachaPrizeType::Station, "", "", "", "", "", 5, -1, 0}));
    // The record has no beverage upgradables, so this prize is empty too. Its type still follows
    // the kind asked for: Beverage becomes Ingredient.
    EXPECT_EQ(
        PickRandomUpgradable(other, UpgradableType::Beverage, "BurgerShop", 5, 0, levels, first).prizeType,
        GachaPrizeType::Ingredient);
}

}  // namespace
}  // namespace Brisolo::Managers

namespace Brisolo::Managers {
namespace {

TEST(OtherRestaurantPicksTest, APickLoadsTheOtherRecordForAMomentAndAnswersOnALaterFrame) {
    // Declared before the run so that the folder outlives it: locals are destroyed in reverse
    // order.
    test_support::TempDir folder;
    progression_test::ProgressionTestRun run(folder.Path());
    run.PlaceManagers();
    run.Step(5);
    RestaurantManager& restaurants = run.Restaurants();
    // Kept to compare at the end: looking into BurgerShop must leave the current restaurant on
    // this same record.
    const auto current = restaurants.CurrentRestaurantData();
    ASSERT_TRUE(current);

    std::vector<RandomDish> dishes;
    std::vector<UpgradablePrize> prizes;
    restaurants.GetRandomRecipeDataFromRestaurant("BurgerShop", 2, 1,
                                                  [&](const RandomDish& d) { dishes.push_back(d); });
    restaurants.GetRandomStationFromRestaurant("BurgerShop", 1, 0,
                                               [&](const UpgradablePrize& p) { prizes.push_back(p); });
    progression_test::LogLines logs;
    // An unknown restaurant logs an error and its callback does not run, which is why prizes holds
    // just the station prize after the steps.
    restaurants.GetRandomDecorationFromRestaurant("Nowhere", 5, 0,
                                                  [&](const UpgradablePrize& p) { prizes.push_back(p); });
    EXPECT_TRUE(dishes.empty());
    run.Step(10);

    ASSERT_EQ(dishes.size(), 1u);
    EXPECT_EQ(dishes[0].ingredientId, "fries");  // the one dish of its first two levels
    EXPECT_EQ(dishes[0].restaurantId, "BurgerShop");
    EXPECT_FALSE(dishes[0].pictureName.empty());
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].restaurantId, "BurgerShop");
    EXPECT_EQ(prizes[0].prizeType, GachaPrizeType::Station);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "Restaurant \"Nowhere\" has no content record"), 1);
    EXPECT_EQ(restaurants.CurrentRestaurantId(), "CoffeeShop");
    EXPECT_EQ(restaurants.CurrentRestaurantData(), current);
}

}  // namespace
}  // namespace Brisolo::Managers
