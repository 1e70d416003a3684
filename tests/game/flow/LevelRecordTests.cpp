// Stored level results, the restaurant reward bar and the rating prompt.
#include <gtest/gtest.h>

#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::flow_test {
namespace {

using Managers::LevelSaveData;
using Services::SinkParameters;

// Builds a result by hand instead of through GetLevelData, so no win rule is applied: completed is
// simply set, and a test that wants a lost level clears it afterwards.
LevelSaveData Result(int season, int level, int stars = 1, bool gotReward = false, int coins = 120) {
    LevelSaveData result;
    result.season = season;
    result.level = level;
    result.stars = stars;
    result.gotReward = gotReward;
    result.coins = coins;
    result.completed = true;
    return result;
}

class LevelRecordTest : public ::testing::Test {
protected:
    // The order matters: ShapeContent replaces the seasons of content that is already loaded. The
    // shape gives 60 levels, with seasons 0 to 2 and levels 0 to 19, and the cursor cases below
    // rely on these bounds.
    LevelRecordTest() {
        world.StartAndLoadContent();
        world.ShapeContent(3, 20);
    }

    Managers::RestaurantSaveData& Coffee() { return world.Record(FlowWorld::kCoffeeShop); }
    // Reads the cursor in the save record; the restaurant manager keeps its own copy, which tests
    // check separately where it matters.
    std::pair<int, int> Cursor() { return {Coffee().currentSeason, Coffee().currentLevel}; }
    // The leading true selects the normal list; false would store the result in the hard mode
    // list.
    void Win(const LevelSaveData& result, bool save = true) {
        world.Player().SaveLevelData(true, FlowWorld::kCoffeeShop, result, save);
    }

    FlowWorld world;
};

TEST_F(LevelRecordTest, TheFirstWinCreatesTheListsMovesTheCursorAndReportsTheStars) {
    int ingredientNotices = 0;
    engine::Subscription notice =
        world.Player().OnIncreaseMaterialAmount.Subscribe([&] { ++ingredientNotices; });
    const int starsBefore = world.Profile().playerStars;
    const int ingredientsBefore = world.Player().powerUpPlayerData->materialQtt;
    ASSERT_FALSE(Coffee().levelSaveDatas);

    Win(Result(0, 0, 2));

    // The first normal win creates both lists, the hard mode one empty.
    ASSERT_TRUE(Coffee().levelSaveDatas && Coffee().levelSaveDatasHardMode);
    ASSERT_EQ(Coffee().levelSaveDatas->size(), 1u);
    EXPECT_TRUE(Coffee().levelSaveDatasHardMode->empty());
    EXPECT_EQ(Coffee().levelSaveDatas->front().stars, 2);
    EXPECT_EQ(Cursor(), std::pair(0, 1));
    EXPECT_EQ(std::pair(world.Restaurants().CurrentSeason(), world.Restaurants().CurrentLevel()),
              std::pair(0, 1));
    EXPECT_TRUE(Coffee().playFirstTutorial);
    // A stored win adds one star to the player's total whatever the result's own stars are: this
    // one carries two.
    EXPECT_EQ(world.Profile().playerStars, starsBefore + 1);
    EXPECT_EQ(world.Player().powerUpPlayerData->materialQtt, ingredientsBefore + 1);
    EXPECT_EQ(ingredientNotices, 1);
    EXPECT_EQ(Coffee().rewardLevel, 1);

    std::vector<Services::testing::RecordedCall> usage = world.UsageCalls();
    // Guards the unsigned subtraction below, which would wrap around with fewer than two calls.
    ASSERT_GE(usage.size(), 2u);
    // The star event is sent just before the level report, so it is the last call but one.
    const auto& event = usage[usage.size() - 2];
    EXPECT_EQ(event.name, "player_stars");
    EXPECT_EQ(event.parameters, (SinkParameters{{"restaurant_name", std::string("CoffeeShop")},
                                                {"stage", std::int64_t{2}},
                                                {"stars", std::int64_t{starsBefore + 1}}}));
    EXPECT_EQ(usage.back().what, "level");
    // The reported level is one above the new star total: a player who had 0 stars now has 1 and
    // is reported at level 2.
    EXPECT_EQ(usage.back().name, std::to_string(starsBefore + 2));
}

// SaveLevelData writes the file before it advances the reward bar. Right after a win the file
// therefore holds the result and the moved cursor, but still the old rewardLevel 0, while memory
// already has 1.
TEST_F(LevelRecordTest, TheStoredResultIsSavedButTheRewardStepRidesOnTheNextSave) {
    Win(Result(0, 0));
    const engine::Json saved = world.SavedRestaurant(FlowWorld::kCoffeeShop);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.at("levelSaveDatas").size(), 1u);
    EXPECT_EQ(saved.at("currentLevel"), 1);
    EXPECT_EQ(saved.at("rewardLevel"), 0);
    world.Player().SaveGame();
    EXPECT_EQ(world.SavedRestaurant(FlowWorld::kCoffeeShop).at("rewardLevel"), 1);
}

TEST_F(LevelRecordTest, AResultStoredWithoutSavingWaitsForTheNextSave) {
    // Puts a record on disk first; without it there would be no older state to compare with after
    // the unsaved win.
    world.Player().SaveGame();
    ASSERT_TRUE(world.SavedRestaurant(FlowWorld::kCoffeeShop).is_object());
    Win(Result(0, 0), false);
    EXPECT_EQ(Cursor(), std::pair(0, 1));
    const engine::Json saved = world.SavedRestaurant(FlowWorld::kCoffeeShop);
    EXPECT_TRUE(saved.at("levelSaveDatas").empty());
    EXPECT_EQ(saved.at("currentLevel"), 0);
}

// The new cursor is worked out from the level just won, not from where the cursor stood. With 20
// levels a season, winning {0, 19} gives {1, 0}; winning {2, 19} has nowhere to go and stays;
// replaying {0, 3} from {1, 7} gives {0, 4}.
TEST_F(LevelRecordTest, TheCursorMovesPastTheStoredLevel) {
    const struct {
        const char* name;
        std::pair<int, int> cursorBefore;
        std::pair<int, int> won;
        std::pair<int, int> cursorAfter;
    } cases[] = {
        {"within a season", {0, 5}, {0, 5}, {0, 6}},
        {"a season's last level", {0, 19}, {0, 19}, {1, 0}},
        {"the last level of the last season keeps the cursor", {2, 19}, {2, 19}, {2, 19}},
        {"a replay moves the cursor back", {1, 7}, {0, 3}, {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Coffee().currentSeason = c.cursorBefore.first;
        Coffee().currentLevel = c.cursorBefore.second;
        // The passes share one record, so the results pile up, but four of them are far below the
        // 60 levels at which nothing more would be stored.
        Win(Result(c.won.first, c.won.second));
        EXPECT_EQ(Cursor(), c.cursorAfter);
    }
}

TEST_F(LevelRecordTest, AReplayReplacesTheStoredResultInPlaceKeepingTheBestOfBoth) {
    // Levels 2 and 4 surround the replayed one, so the check on list[1] also shows that the merged
    // result kept its place and was not appended.
    Win(Result(0, 2));
    LevelSaveData best = Result(0, 3, 3, true, 300);
    best.clientServed = 6;
    best.servedAllClients = true;
    Win(best);
    Win(Result(0, 4));
    const int starsBefore = world.Profile().playerStars;

    // Worse than the stored result in stars, customers, completion and reward, so each of those
    // must come from the older one.
    LevelSaveData replay = Result(0, 3, 1, false, 150);
    replay.clientServed = 4;
    replay.completed = false;
    replay.burnedFood = true;
    Win(replay);

    const auto& list = *Coffee().levelSaveDatas;
    ASSERT_EQ(list.size(), 3u);
    const LevelSaveData& merged = list[1];
    EXPECT_EQ(std::pair(merged.season, merged.level), std::pair(0, 3));
    // Stars and customers served take the larger value (3 over 1, 6 over 4), and reward,
    // completion and full service stay true once either result has them. The remaining figures
    // checked here come from the replay.
    EXPECT_EQ(merged.stars, 3);
    EXPECT_TRUE(merged.gotReward);
    EXPECT_TRUE(merged.completed);
    EXPECT_TRUE(merged.servedAllClients);
    EXPECT_EQ(merged.clientServed, 6);
    EXPECT_EQ(merged.coins, 150);  // the newer result's own figures
    EXPECT_TRUE(merged.burnedFood);
    EXPECT_EQ(world.Profile().playerStars, starsBefore + 1);  // a replay still counts
    // After the third win the cursor stood at {0, 5}; replaying level 3 puts it back to the level
    // after that one.
    EXPECT_EQ(Cursor(), std::pair(0, 4));
}

TEST_F(LevelRecordTest, HardModeResultsGoToTheirOwnList) {
    Win(Result(0, 0));
    world.Player().SaveLevelData(false, FlowWorld::kCoffeeShop, Result(0, 0, 3), true);
    EXPECT_EQ(Coffee().levelSaveDatas->size(), 1u);
    ASSERT_EQ(Coffee().levelSaveDatasHardMode->size(), 1u);
    // The last argument picks the list as in SaveLevelData: true counts the normal results, false
    // the hard mode ones.
    EXPECT_EQ(world.Player().GetRestaurantStarsNumber(FlowWorld::kCoffeeShop, true), 1);
    EXPECT_EQ(world.Player().GetRestaurantStarsNumber(FlowWorld::kCoffeeShop, false), 3);
}

// Once the list holds as many results as the content has levels, the call stores nothing, and
// neither the stars nor the reward bar move. This differs from a replay in a partly played
// restaurant, which still earns a star.
TEST_F(LevelRecordTest, ARestaurantWithAResultForEveryLevelStoresNothingMore) {
    world.ShapeContent(1, 3);
    for (int level = 0; level < 3; ++level) Win(Result(0, level));
    const int stars = world.Profile().playerStars;
    const int rewardLevel = Coffee().rewardLevel;
    Coffee().currentLevel = 1;
    Win(Result(0, 0));
    EXPECT_EQ(Coffee().levelSaveDatas->size(), 3u);
    EXPECT_EQ(world.Profile().playerStars, stars);
    EXPECT_EQ(Coffee().rewardLevel, rewardLevel);
    EXPECT_EQ(world.Restaurants().CurrentLevel(), 1);  // the manager's cursor was refreshed from the record
}

TEST_F(LevelRecordTest, AResultForAnotherRestaurantsContentIsRefused) {
    const int stars = world.Profile().playerStars;
    // The loaded content belongs to CoffeeShop, so a result for another id is turned away before
    // it can add a star, and it does not unlock that restaurant either.
    world.Player().SaveLevelData(true, "BurgerShop", Result(0, 0), true);
    EXPECT_EQ(world.Profile().playerStars, stars);
    EXPECT_FALSE(world.Player().IsRestaurantUnlocked("BurgerShop"));
}

// A threshold is the tier's levels times its position, not a running sum: 5 x 1 = 5, 5 x 2 = 10
// and 10 x 3 = 30, where a sum would end at 20.
TEST_F(LevelRecordTest, RewardTiersAreReachedAtTheirOwnThresholds) {
    world.SetTiers({5, 5, 10});
    std::vector<int> reachedAt;
    std::vector<int> reachedLevels;
    engine::Subscription reward =
        Managers::PlayerManager::onRewardAchieved().Subscribe([&](const Models::LevelRewards& tier) {
            // Read inside the callback, which shows that the step is already counted when the
            // reward is announced.
            reachedAt.push_back(Coffee().rewardLevel);
            reachedLevels.push_back(tier.levels);
        });
    // Two steps more than the last threshold of 30, to show that a full bar neither grows nor
    // announces a reward again.
    for (int step = 0; step < 32; ++step) world.Player().UpdateRestaurantReward();
    EXPECT_EQ(reachedAt, (std::vector<int>{5, 10, 30}));
    EXPECT_EQ(reachedLevels, (std::vector<int>{5, 5, 10}));
    EXPECT_EQ(Coffee().rewardTier, 3);
    EXPECT_EQ(Coffee().rewardLevel, 30);  // full: every later step puts it back at the last threshold
}

// On reaching a threshold the bar moves on to the next tier at once: the fifth step shows 5 of 10
// counted from 5, not a full 5 of 5. After the last tier there is no next target, so 30 steps show
// 30 of 30.
TEST_F(LevelRecordTest, TheRewardBarShowsTheNextTiersTarget) {
    world.SetTiers({5, 5, 10});
    const struct {
        int steps;
        Managers::RestaurantRewards shown;
    } cases[] = {
        {0, {0, 5, 1, 3, 0}},      {4, {4, 5, 1, 3, 0}},      {5, {5, 10, 2, 3, 5}},
        {12, {12, 30, 3, 3, 10}}, {30, {30, 30, 3, 3, 30}},
    };
    int taken = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.steps << " steps");
        // taken carries on across the cases, so each one adds just the missing steps; the cases
        // must stay in ascending order.
        for (; taken < c.steps; ++taken) world.Player().UpdateRestaurantReward();
        EXPECT_EQ(world.Player().GetRestaurantRewards(), c.shown);
    }
}

// The fill is (level - previous target) / (target - previous target): for 27 of 40 from 20 that is
// 7 / 20 = 0.35. When both targets are equal the bar counts as full instead of dividing by zero,
// and a level below the previous target, such as 4 with 5, gives 0 rather than a negative fill.
TEST(RewardBarFillTest, TheBarFillsOverTheTiersOwnLevels) {
    struct Case {
        Managers::RestaurantRewards rewards;
        float fill;
    };
    const Case cases[] = {
        {{27, 40, 2, 3, 20}, 0.35f}, {{35, 40, 3, 3, 30}, 0.5f}, {{12, 30, 3, 3, 10}, 0.1f},
        {{3, 5, 1, 3, 0}, 0.6f},     {{7, 7, 0, 3, 7}, 1.0f},    {{4, 10, 2, 3, 5}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rewards.rewardLevel << "/" << c.rewards.target << " from "
                                          << c.rewards.previousTarget);
        EXPECT_FLOAT_EQ(c.rewards.Fill(), c.fill);
    }
}

TEST_F(LevelRecordTest, ARestaurantWithoutRewardTiersKeepsItsBar) {
    world.SetTiers({});
    Coffee().rewardLevel = 7;
    Coffee().rewardTier = 0;
    world.Player().UpdateRestaurantReward();
    // A win also takes a reward step, so both ways to the bar are tried and must leave it alone.
    Win(Result(0, 0));
    EXPECT_EQ(Coffee().rewardLevel, 7);
    EXPECT_EQ(Coffee().rewardTier, 0);
    // With no tier to aim for, target and previous target both equal the current level, which Fill
    // treats as a full bar.
    EXPECT_EQ(world.Player().GetRestaurantRewards(), (Managers::RestaurantRewards{7, 7, 0, 3, 7}));
}

// The rating prompt queues its screen once per run: observed through the run's flag.
class RatingPromptTest : public ::testing::Test {
protected:
    // One application run on the shared data folder: `checks` rating checks with `stars` stars.
    std::vector<bool> RunWithChecks(int stars, int checks) {
        // The world lives for this call only, so what a later run knows about the player must have
        // passed through the shared folder.
        FlowWorld world(WorldOptions{folder.Path(), false});
        world.StartAndLoadContent();
        world.Profile().playerStars = stars;
        std::vector<bool> opened;
        for (int check = 0; check < checks; ++check) {
            world.Player().CheckForRating();
            // The flag stays set for the rest of the run, so the first true in the list marks the
            // check that opened the prompt.
            opened.push_back(world.Player().hasOpenedRatingView);
        }
        // Copied out while the world still exists, for the test to read afterwards.
        reachedInFile = world.Player().playerData->hasReachedRatingLevel;
        return opened;
    }

    test_support::TempDir folder;
    bool reachedInFile = false;
};

// Four checks go past the third, at which a returning player would be asked, so the star count
// alone keeps the prompt shut.
TEST_F(RatingPromptTest, NineStarsNeverOpenIt) {
    EXPECT_EQ(RunWithChecks(9, 4), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(reachedInFile);
}

// The check that first finds ten stars opens the prompt immediately and marks the level as
// reached. A later run starts with that mark and stays quiet for two checks, opening at the third.
TEST_F(RatingPromptTest, TheTenthStarOpensItAtOnceAndLaterRunsAtTheirThirdCheck) {
    EXPECT_EQ(RunWithChecks(10, 2), (std::vector<bool>{true, true}));
    EXPECT_TRUE(reachedInFile);
    // The next run starts from the saved rating level.
    EXPECT_EQ(RunWithChecks(10, 4), (std::vector<bool>{false, false, true, true}));
}

TEST_F(RatingPromptTest, APlayerWhoRatedIsNotAskedAgain) {
    {
        FlowWorld world(WorldOptions{folder.Path(), false});
        world.StartAndLoadContent();
        world.Player().PlayerHasOpenedRate();
        world.Profile().playerStars = 12;
        world.Player().SaveGame();
    }
    // Three checks cover both moments at which the prompt could open: at once, on first reaching
    // ten stars, and at the third check of a later run.
    EXPECT_EQ(RunWithChecks(12, 3), (std::vector<bool>{false, false, false}));
}

TEST_F(RatingPromptTest, ARatingIsKeptWhenTheRunEndsBeforeAnyOtherSave) {
    {
        FlowWorld world(WorldOptions{folder.Path(), false});
        world.StartAndLoadContent();
        world.Profile().playerStars = 12;
        world.Player().SaveGame();
        // Called after the last SaveGame, in the opposite order to the test above, so the rating
        // survives only if this call writes it to disk itself.
        world.Player().PlayerHasOpenedRate();
    }
    EXPECT_EQ(RunWithChecks(12, 3), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace Brisolo::flow_test
