// The record the game manager builds when a level ends: its win rule and its rounding.
#include <gtest/gtest.h>

#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::flow_test {
namespace {

struct Ending {
    float coins;
    int clientServed;
    int customerHappy;
    bool burnedFood;
    bool throwAwayFood;
    bool badHumor;
};

// Every customer served with the first tier's coins and nothing gone wrong.
Ending AllServed(int customerHappy = 0, float coins = 100) {
    // Matches the four customers that End passes as the total and the 100 coins that ShapeContent
    // sets for a win, so this ending wins unless a goal or the cursor prevents it.
    return {coins, 4, customerHappy, false, false, false};
}

struct Goals {
    bool noTrash;
    bool noBurnedFood;
    bool noBadHumor;
    int greatService;  // 0: no great-service goal
};

struct WinCase {
    const char* name;
    Ending ending;
    // Without a value the level gets no objectives entry at all, which differs from an entry whose
    // goals are all off.
    std::optional<Goals> goals;
    bool completed;
};

class LevelResultRuleTest : public ::testing::Test {
protected:
    LevelResultRuleTest() {
        world.StartAndLoadContent();
        world.ShapeContent(2, 10);
    }

    // Goals for the level the player sees as `number`.
    void AddGoals(int number, const Goals& goals) {
        auto objectives = std::make_shared<Models::LevelObjectives>();
        objectives->level = number;
        objectives->noTrash = goals.noTrash;
        objectives->noBurnedFood = goals.noBurnedFood;
        objectives->noBadHumor = goals.noBadHumor;
        objectives->greateService = goals.greatService > 0;
        objectives->greatServideClientsWithMaxHumorCount = goals.greatService;
        // Entries are appended, so goals added earlier stay in force until a test clears the list.
        world.Content().levelObjectives.push_back(objectives);
    }

    // The stars, the served-all flag and the total of four customers are fixed. The flag stays
    // true even for an ending with three customers served, so that case is lost by the count and
    // not by the flag.
    Managers::LevelSaveData End(const Ending& ending, float xp = 0) {
        return world.Game().GetLevelData(xp, ending.coins, 2, ending.clientServed, true, 4,
                                         ending.customerHappy, ending.burnedFood, ending.throwAwayFood,
                                         ending.badHumor);
    }

    FlowWorld world;
};

// Each goal looks at its own flag alone: thrown-away food loses a no-trash level but not one that
// forbids burning. The limits are inclusive: 100 coins and three customers at top mood are enough,
// while 99.99 coins or two such customers are not.
TEST_F(LevelResultRuleTest, AWinNeedsTheFirstTierEveryCustomerAndTheLevelsGoals) {
    // Endings: coins, customers served (of 4), served at top mood, food burnt, food thrown away, angry
    // customer. Goals: no trash, no burnt food, no angry customer, customers needed at top mood.
    const WinCase cases[] = {
        {"coins exactly at the first tier, everyone served",
         {100, 4, 0, false, false, false},
         std::nullopt,
         true},
        {"a fraction short of the first tier", {99.99f, 4, 0, false, false, false}, std::nullopt, false},
        {"one customer not served", {300, 3, 0, false, false, false}, std::nullopt, false},
        {"great service short by one",
         {300, 4, 2, false, false, false},
         Goals{false, false, false, 3},
         false},
        {"great service met", {100, 4, 3, false, false, false}, Goals{false, false, false, 3}, true},
        {"food thrown away in a no-trash level",
         {100, 4, 0, false, true, false},
         Goals{true, false, false, 0},
         false},
        {"food thrown away where only burning is forbidden",
         {100, 4, 0, false, true, false},
         Goals{false, true, false, 0},
         true},
        {"burnt food in a no-burning level",
         {100, 4, 0, true, false, false},
         Goals{false, true, false, 0},
         false},
        {"an angry customer in a no-anger level",
         {100, 4, 0, false, false, true},
         Goals{false, false, true, 0},
         false},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the goals of earlier cases would still apply to the same level.
        world.Content().levelObjectives.clear();
        // The cursor is still at the first level of the first season, which the player sees as
        // number 1.
        if (c.goals) AddGoals(1, *c.goals);
        EXPECT_EQ(End(c.ending).completed, c.completed);
    }
}

// The number counts on across seasons and starts at 1. With ten levels a season, season 1 and
// level 0 give 1 x 10 + 0 + 1 = 11. Two customers at top mood fall short of three, so the level is
// lost as soon as a goal for 11 exists, while the goal for 1 has no effect.
TEST_F(LevelResultRuleTest, GoalsAreFoundByTheNumberThePlayerSees) {
    world.Restaurants().currentSeason = 1;
    world.Restaurants().currentLevel = 0;
    AddGoals(1, {false, false, false, 3});  // the first season's first level: not this one
    EXPECT_TRUE(End(AllServed(2)).completed);
    AddGoals(11, {false, false, false, 3});
    EXPECT_FALSE(End(AllServed(2)).completed);
}

TEST_F(LevelResultRuleTest, TheRecordCarriesTheCursorAndTheFiguresOfTheLevel) {
    world.Restaurants().currentSeason = 1;
    world.Restaurants().currentLevel = 6;
    const Managers::LevelSaveData record =
        world.Game().GetLevelData(12.5f, 250.9f, 3, 4, true, 5, 2, true, false, true);
    EXPECT_EQ(record.season, 1);
    EXPECT_EQ(record.level, 6);
    EXPECT_EQ(record.coins, 250);
    EXPECT_EQ(record.stars, 3);
    EXPECT_EQ(record.clientServed, 4);
    EXPECT_EQ(record.totalClients, 5);
    EXPECT_EQ(record.greatService, 2);
    EXPECT_TRUE(record.servedAllClients);
    EXPECT_TRUE(record.burnedFood);
    EXPECT_FALSE(record.throwAwayFood);
    EXPECT_TRUE(record.hasClientBadHumor);
    // No argument sets this; a new record starts without its reward.
    EXPECT_FALSE(record.gotReward);
    const TransitionParameters run = world.Game().TransitionParameters();
    EXPECT_EQ(run.coins, 250);
    EXPECT_EQ(run.xp, 12);
    EXPECT_EQ(run.stars, 3);
    EXPECT_EQ(run.custommerServerd, 4);
}

// Experience goes to the nearest whole number and a half to the even neighbour, so 2.5 gives 2 but
// 3.5 gives 4, and -0.5 gives 0. Coins drop their fraction, so 99.99 gives 99, the same in the
// record and in the transition parameters.
TEST_F(LevelResultRuleTest, ExperienceRoundsHalvesToEvenAndCoinsRoundDown) {
    const struct {
        float xp, coins;
        int runXp, runCoins;
    } cases[] = {
        {2.5f, 10.9f, 2, 10},  {3.5f, 10.0f, 4, 10}, {2.4f, 0.5f, 2, 0},
        {2.6f, 99.99f, 3, 99}, {-0.5f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "xp " << c.xp << ", coins " << c.coins);
        const Managers::LevelSaveData record =
            world.Game().GetLevelData(c.xp, c.coins, 0, 0, false, 4, 0, false, false, false);
        EXPECT_EQ(world.Game().TransitionParameters().xp, c.runXp);
        EXPECT_EQ(world.Game().TransitionParameters().coins, c.runCoins);
        EXPECT_EQ(record.coins, c.runCoins);
    }
}

TEST_F(LevelResultRuleTest, ACursorOutsideTheContentGivesALostLevelInsteadOfFailing) {
    // The content has seasons 0 and 1, so no level can be found here. The coins and customers
    // would otherwise be enough for a win, so the lost result comes from the cursor alone, and the
    // coins are still recorded.
    world.Restaurants().currentSeason = 5;
    const Managers::LevelSaveData record = End(AllServed(0, 500));
    EXPECT_FALSE(record.completed);
    EXPECT_EQ(record.coins, 500);
}

}  // namespace
}  // namespace Brisolo::flow_test
