/*
 * Checks how the restaurant manager picks, loads and announces the current restaurant, and how the
 * prestige recount turns saved upgrades into points and levels. The loading tests open a run on a
 * temporary folder, subscribe to the load event, place the managers and then step frames, because
 * the record arrives later than the id. Where a test needs an older profile, an earlier run writes
 * it into the same folder first. The checks compare the manager's state, the live profile and the
 * saved file, which can differ while a load is under way. The recount is also tested directly, on
 * data built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/PrestigeRecount.h"
#include "tests/game/content/ContentBuilders.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using engine::LogLevel;
using progression_test::LogLines;
using progression_test::ProgressionTestRun;

class RestaurantLoadingTest : public ::testing::Test {
protected:
    // Records the content-loaded events of the run that is live now.
    void Listen() {
        // The handler appends to the fixture's vector, which is not emptied here. A test that
        // wants the events of one step alone has to clear the vector itself.
        loaded = RestaurantManager::onLoadRestaurantDataDelegate().Subscribe(
            [this](bool flag) { events.push_back(flag); });
    }
    // A profile saved by an earlier run, changed by `edit` before it was saved.
    template <class Edit>
    void SaveProfile(Edit edit) {
        // This run is a local, so it has ended before the caller opens its own run on the same
        // folder. Saving after the edit is what carries the change over to that next run.
        ProgressionTestRun earlier(folder.Path());
        earlier.PlaceManagers(false);
        edit(earlier.Player());
        earlier.Player().SaveGame();
    }
    std::string SavedCurrentRestaurant(ProgressionTestRun& run) const {
        // Reads the file rather than the live profile, so a test can tell a change that was saved
        // from one that is still in memory.
        return run.SavedJson()["playerData"]["currentRestaurant"].get<std::string>();
    }

    test_support::TempDir folder;
    std::vector<bool> events;
    engine::Subscription loaded;
};

TEST_F(RestaurantLoadingTest, TheFirstLaunchStoresAndLoadsTheFirstRestaurant) {
    ProgressionTestRun run(folder.Path());
    Listen();
    run.PlaceManagers();
    RestaurantManager& restaurants = run.Restaurants();
    // The id is chosen and written while the managers are placed. The record, the name key and the
    // event follow within the three frames stepped below.
    EXPECT_EQ(restaurants.CurrentRestaurantId(), "CoffeeShop");
    EXPECT_EQ(SavedCurrentRestaurant(run), "CoffeeShop");
    EXPECT_EQ(restaurants.CurrentRestaurantData(), nullptr);  // the record arrives on a later frame
    run.Step(3);
    ASSERT_NE(restaurants.CurrentRestaurantData(), nullptr);
    EXPECT_EQ(restaurants.GetRestaurantNameKey(), "CoffeeShopLocaleKey");
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(std::pair(restaurants.CurrentSeason(), restaurants.CurrentLevel()), std::pair(0, 0));
}

TEST_F(RestaurantLoadingTest, ARestaurantManagerPlacedBeforeTheProfileWaitsForIt) {
    ProgressionTestRun run(folder.Path());
    Listen();
    LogLines log;
    // The order matters: the restaurant manager starts while no player manager exists. It warns
    // once, picks up the profile when that arrives, and still announces a single load.
    run.Place("prefabs/RestaurantManager");
    run.Place("prefabs/PowerUpManager");
    run.Place("prefabs/PlayerManager");
    run.Step(4);
    EXPECT_EQ(log.Count(LogLevel::Warning, "started before the player profile was loaded"), 1);
    EXPECT_EQ(run.Restaurants().CurrentRestaurantId(), "CoffeeShop");
    EXPECT_NE(run.Restaurants().CurrentRestaurantData(), nullptr);
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(RestaurantLoadingTest, RequestingTheCurrentRestaurantAgainAnnouncesItAtOnceWithoutSaving) {
    ProgressionTestRun run(folder.Path());
    Listen();
    run.PlaceManagers();
    run.Step(3);
    RestaurantManager& restaurants = run.Restaurants();
    // Moves the cursor away from the 0/0 of a fresh profile. If the repeated request reset it, the
    // last check would read 0/0 instead of 1/4.
    restaurants.currentSeason = 1;
    restaurants.currentLevel = 4;
    run.Profile().scAmount = 999;  // would reach the file with any save
    restaurants.LoadRestaurantData("CoffeeShop");
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    EXPECT_EQ(run.SavedJson()["playerData"]["scAmount"], 200);
    EXPECT_EQ(std::pair(restaurants.CurrentSeason(), restaurants.CurrentLevel()), std::pair(1, 4));
}

TEST_F(RestaurantLoadingTest, ARequestForTheRestaurantBeingLoadedWaitsForThatLoad) {
    ProgressionTestRun run(folder.Path());
    Listen();
    run.PlaceManagers();
    // This request comes before the first load has delivered its record, so there is nothing to
    // announce yet. Both requests end in one event, not two.
    run.Restaurants().LoadRestaurantData("CoffeeShop");
    EXPECT_TRUE(events.empty());
    run.Step(3);
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(RestaurantLoadingTest, AFailedLoadPutsThePreviousRestaurantBackIntoTheProfile) {
    ProgressionTestRun run(folder.Path());
    Listen();
    run.PlaceManagers();
    run.Step(3);
    // Drops the event of the first, successful load, so that the empty list further down speaks
    // for the failed load alone.
    events.clear();
    LogLines log;
    run.Catalog().FailLoadsOf("BurgerShop");
    RestaurantManager& restaurants = run.Restaurants();
    restaurants.LoadRestaurantData("BurgerShop");
    // The new id is written when the load is requested, before its outcome is known. That is why a
    // failure has to write the old id back to the file.
    EXPECT_EQ(SavedCurrentRestaurant(run), "BurgerShop");
    run.Step(3);
    // After a failure the manager holds no restaurant at all, and its queries give neutral
    // answers: 0/0 for the next level and no asset reference. The profile goes back to CoffeeShop,
    // but that restaurant is not loaded again within these frames.
    EXPECT_EQ(restaurants.CurrentRestaurantId(), "");
    EXPECT_EQ(restaurants.CurrentRestaurantData(), nullptr);
    EXPECT_EQ(restaurants.GetNextLevel(0, 0), std::pair(0, 0));
    EXPECT_FALSE(restaurants.GetRestaurantAssetRefence().has_value());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(run.Profile().currentRestaurant, "CoffeeShop");
    EXPECT_EQ(SavedCurrentRestaurant(run), "CoffeeShop");
    EXPECT_EQ(log.Count(LogLevel::Error, "Restaurant \"BurgerShop\" could not be loaded"), 1);

    run.Catalog().ClearFailures();
    restaurants.LoadRestaurantData("BurgerShop");  // the same id starts a new load
    run.Step(3);
    EXPECT_EQ(restaurants.CurrentRestaurantId(), "BurgerShop");
    EXPECT_NE(restaurants.CurrentRestaurantData(), nullptr);
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(RestaurantLoadingTest, AFailedFirstLoadFallsBackToTheFirstRestaurant) {
    SaveProfile([](PlayerManager& player) { player.playerData->currentRestaurant = "Japanese"; });
    ProgressionTestRun run(folder.Path());
    Listen();
    // The very first load of this run fails, so no restaurant was loaded before it that could be
    // restored. The profile ends on CoffeeShop although the saved id was Japanese.
    run.Catalog().FailLoadsOf("Japanese");
    run.PlaceManagers();
    run.Step(3);
    EXPECT_EQ(run.Restaurants().CurrentRestaurantId(), "");
    EXPECT_EQ(SavedCurrentRestaurant(run), "CoffeeShop");
    EXPECT_TRUE(events.empty());
}

TEST_F(RestaurantLoadingTest, ASavedRestaurantIdIsUsedOnlyWhenItIsAConfiguredRestaurant) {
    struct Case {
        const char* saved;
        const char* loaded;
    };
    // The first id is kept. The path, the id with a suffix and the unknown name are all replaced
    // by CoffeeShop, and the replacement is also written to the file, so the bad id does not come
    // back at the next start.
    for (const Case& c : {Case{"Japanese", "Japanese"}, Case{"../config/PlayerConfig", "CoffeeShop"},
                          Case{"CoffeeShop[x]", "CoffeeShop"}, Case{"Atlantis", "CoffeeShop"}}) {
        SaveProfile([&](PlayerManager& player) { player.playerData->currentRestaurant = c.saved; });
        ProgressionTestRun run(folder.Path());
        Listen();
        run.PlaceManagers();
        run.Step(3);
        EXPECT_EQ(run.Restaurants().CurrentRestaurantId(), c.loaded) << c.saved;
        EXPECT_EQ(SavedCurrentRestaurant(run), c.loaded) << c.saved;
        EXPECT_NE(run.Restaurants().CurrentRestaurantData(), nullptr) << c.saved;
    }
}

TEST_F(RestaurantLoadingTest, TheCursorComesFromTheLastLevelRecordThenFromTheSavedCursor) {
    SaveProfile([](PlayerManager& player) {
        RestaurantSaveData& record = *player.GetRestaurantSaveData("CoffeeShop");
        // The records are out of order on purpose. The last entry is 0/1 although 0/3 is further
        // on, so a cursor of 0/1 shows that the position in the list decides. UpdateLevelInfo then
        // moves the cursor to the saved 0/4.
        record.levelSaveDatas =
            std::vector<LevelSaveData>{{.season = 0, .level = 3}, {.season = 0, .level = 1}};
        record.currentSeason = 0;
        record.currentLevel = 4;
    });
    ProgressionTestRun run(folder.Path());
    Listen();
    run.PlaceManagers();
    run.Step(3);
    RestaurantManager& restaurants = run.Restaurants();
    EXPECT_EQ(std::pair(restaurants.CurrentSeason(), restaurants.CurrentLevel()), std::pair(0, 1));
    ASSERT_NE(restaurants.UpdateLevelInfo(), nullptr);
    EXPECT_EQ(std::pair(restaurants.CurrentSeason(), restaurants.CurrentLevel()), std::pair(0, 4));

    // CoffeeShop has two seasons of ten levels.
    struct Case {
        int season, level, nextSeason, nextLevel;
    };
    // Level 9 of season 0 rolls over to 1/0, while 1/9 is the end of the restaurant and answers
    // -1/-1. Callers must test for that pair before using it as an index.
    for (const Case& c : {Case{0, 0, 0, 1}, Case{0, 9, 1, 0}, Case{1, 8, 1, 9}, Case{1, 9, -1, -1}})
        EXPECT_EQ(restaurants.GetNextLevel(c.season, c.level), std::pair(c.nextSeason, c.nextLevel))
            << c.season << "/" << c.level;
}

TEST_F(RestaurantLoadingTest, ThePrestigeRecountRunsOnceForAProfileThatAsksForIt) {
    SaveProfile([](PlayerManager& player) {
        // A false flag is what asks for the recount. The run sets it to true and saves it, so the
        // next start finds nothing left to do.
        player.playerData->useNewRestaurantUXPrestigePoints = false;
        RestaurantSaveData& record = *player.GetRestaurantSaveData("CoffeeShop");
        record.levelSaveDatas.emplace();
        player.SaveUpgradeData("CoffeeShop", "coffeeMachineUpgradable", 2, false);
    });
    ProgressionTestRun run(folder.Path());
    Listen();
    run.PlaceManagers();
    run.Step(3);
    const RestaurantSaveData& record = *run.Player().GetRestaurantSaveData("CoffeeShop");
    // The expected values come from the same function on the same data, so this test proves that
    // the result reaches the save record. The figures themselves are checked in the next test.
    const auto expected = RecountPrestige(*run.Restaurants().CurrentRestaurantData(), record);
    ASSERT_TRUE(expected.has_value());
    EXPECT_GT(expected->points, 0);
    EXPECT_EQ(record.prestigePoints, expected->points);
    EXPECT_EQ(record.prestigeLevel, expected->level);
    EXPECT_TRUE(run.Profile().useNewRestaurantUXPrestigePoints);
    EXPECT_EQ(run.SavedJson()["playerData"]["useNewRestaurantUXPrestigePoints"], true);
}

TEST(PrestigeRecount, SavedUpgradesEarnTheLevelsTheyWentThrough) {
    progression_test::ClockOnlyRun clock;
    Models::RestaurantData data;
    Models::Upgradable grill = content_test::MakeUpgradable("grill", 3, 3);
    // The rewards are 10, 20 and 30. A saved level earns the rewards of the levels below it, so
    // level 2 earns 10 + 20 = 30, which is short of the first goal of 100 and stays as the
    // remainder.
    for (int level = 0; level < 3; ++level) grill.upgradeLevelInfos[level].xpReward = 10 * (level + 1);
    data.upgradables = {grill};
    data.prestigeValues = {100, 200, 300};
    struct Case {
        std::vector<UpgradeSaveData> saved;
        int points, level, remaining;
    };
    const Case cases[] = {
        {{{"grill", 2}}, 30, 0, 30},               // 10 + 20
        {{{"grill", 3}}, 0, 0, 0},                 // at the last level info: nothing
        {{{"oven", 2}, {"grill", 1}}, 10, 0, 10},  // unknown keys are skipped
    };
    for (const Case& c : cases) {
        RestaurantSaveData record;
        record.upgradeSaveData = c.saved;
        const auto recount = RecountPrestige(data, record);
        ASSERT_TRUE(recount.has_value());
        EXPECT_EQ(recount->points, c.points);
        EXPECT_EQ(recount->level, c.level);
        EXPECT_EQ(recount->remaining, c.remaining);
    }
    // 250 points reach 100 and 200 (300 spent, nothing left); 50 reach none.
    for (auto [reward, level, remaining] : {std::tuple{250, 2, 0}, std::tuple{50, 0, 50}}) {
        // A saved level of 1 earns the first reward alone, so the reward equals the total. With
        // 250, taking off the goal of 100 leaves 150, yet the goal of 200 still counts as reached;
        // the remainder is then 0 and not -50.
        grill.upgradeLevelInfos[0].xpReward = reward;
        data.upgradables = {grill};
        RestaurantSaveData record;
        record.upgradeSaveData = std::vector<UpgradeSaveData>{{"grill", 1}};
        const auto recount = RecountPrestige(data, record);
        EXPECT_EQ(recount->level, level);
        EXPECT_EQ(recount->remaining, remaining);
    }
    // A default save record gives an empty optional, not a recount of zero, so callers have to
    // test the result before reading it.
    EXPECT_FALSE(RecountPrestige(data, RestaurantSaveData{}).has_value());
}

}  // namespace
}  // namespace Brisolo::Managers
