/*
 * Covers the rules for stars and continues, then the course of a level: banner, clock, burnt food,
 * pause and end, with what is saved on the way and which stations and processes are open. The
 * fixture places the level and steps one frame, and StartRunning carries it past the banner. Tests
 * that look at the start itself call StartGame on their own. Time passes only while a test steps
 * frames, sixty to a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/gameplay/level/GameplayHUD.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "tests/game/kitchen/KitchenTestWorld.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

using Managers::progression_test::LogLines;

TEST(LevelStarsTest, CoinsAtATierEdgeEarnThatTier) {
    Models::StarsTier tiers;
    tiers.firstTier = 100;
    tiers.secondTier = 200;
    tiers.thirdTier = 300;
    struct Case {
        float coins;
        int stars;
    };
    // Coins are compared without rounding, so 99.9 earns nothing while 100 earns the first star.
    // Amounts beyond the third tier stay at three.
    for (Case c : {Case{0, 0}, Case{99.9f, 0}, Case{100, 1}, Case{199.99f, 1}, Case{200, 2}, Case{299.99f, 2},
                   Case{300, 3}, Case{1000, 3}}) {
        EXPECT_EQ(GameplayManager::StarsFor(c.coins, tiers), c.stars) << c.coins;
    }
}

TEST(LevelContinueTest, AContinueAfterTheClockRanOutGivesTheFullThirtySeconds) {
    struct Case {
        float before, after;
    };
    // A time below zero counts as zero before the thirty seconds are added: -0.4 gives 30, not
    // 29.6. A small rest is kept, so 0.05 gives 30.05, while a level with 12 seconds left gets
    // nothing extra.
    for (Case c : {Case{-0.4f, 30}, Case{0, 30}, Case{0.05f, 30.05f}, Case{0.1f, 30.1f}, Case{12, 12}}) {
        EXPECT_FLOAT_EQ(GameplayManager::TimeAfterContinue(c.before), c.after) << c.before;
    }
}

class LevelFlowTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        if (HasFatalFailure()) return;
        level = &PlaceLevel();
        run->Step();
    }
    // The level started and past its banner.
    void StartRunning() {
        level->StartGame();
        // Play opens about four and a half seconds after the start, so six leave some room. The
        // wait ends at the first frame in which the level is running, which keeps the clock close
        // to its full time.
        ASSERT_TRUE(RunUntil([&] { return level->IsGameInited(); }, 6));
    }
};

TEST_F(LevelFlowTest, TheBannerAndStartSoundComeAtTwoSecondsTheMusicAtFourAndPlayAtFourAndAHalf) {
    LogLines log;
    level->StartGame();
    // The checks stand a few frames to either side of each event. RunFor rounds to whole frames,
    // so 1.95 s is 117 frames, and the 0.1 s after it carries the level over the two-second mark.
    RunFor(1.95);
    EXPECT_FALSE(level->startPanel->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Started"), 0);
    RunFor(0.1);
    EXPECT_TRUE(level->startPanel->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Started"), 1);
    EXPECT_EQ(level->startAnimation->LastTrigger(), "animation");
    RunFor(1.85);  // 3.9 s
    // The music waits as a delayed call of this name. Its disappearance between 3.9 and 4.1 s
    // shows that the call was made, without listening for any sound.
    EXPECT_TRUE(level->IsInvoking("PlayBGM"));
    RunFor(0.2);  // 4.1 s
    EXPECT_FALSE(level->IsInvoking("PlayBGM"));
    EXPECT_FALSE(level->IsGameInited());
    EXPECT_TRUE(level->IsPaused());
    RunFor(0.45);  // 4.55 s
    EXPECT_TRUE(level->IsGameInited());
    EXPECT_FALSE(level->IsPaused());
    EXPECT_FALSE(level->startPanel->activeSelf());
    EXPECT_FLOAT_EQ(level->GetGameplayHUD()->totalTime, static_cast<float>(level->Level().GetStageTime()));
}

TEST_F(LevelFlowTest, TheClockRunsDownAndTheLevelEndsWhenItIsOut) {
    StartRunning();
    const float full = level->gameTime;
    RunFor(1);
    EXPECT_NEAR(level->gameTime, full - 1, 0.05);
    // Three frames' worth of time is left and six are stepped, so the clock runs out without
    // playing the whole level.
    level->gameTime = 0.05f;
    RunFor(0.1);
    EXPECT_FALSE(level->IsGameInited());
    EXPECT_TRUE(level->IsPaused());
}

TEST_F(LevelFlowTest, ABurnEndsTheLevelAtOnceOnlyWhenItsGoalsForbidBurning) {
    StartRunning();
    level->SetPlayerBurnFood(true);
    EXPECT_TRUE(level->IsGameInited()) << "no goal: the burn is only remembered";
    EXPECT_TRUE(level->PlayerBurnFood());

    // Only burning is forbidden, so throwing food away must leave the level running. This shows
    // that each flag is held against its own goal.
    Models::LevelObjectives goals;
    goals.noBurnedFood = true;
    level->objectivesData = goals;
    level->SetPlayerThrowAwayFood(true);
    EXPECT_TRUE(level->IsGameInited()) << "throwing away is allowed";
    level->SetPlayerBurnFood(true);
    EXPECT_FALSE(level->IsGameInited());
}

TEST_F(LevelFlowTest, TheEnergyOfALevelStartIsSavedAtOnce) {
    const int before = run->Profile().energyAmount;
    const int cost = run->Player().GetEnergyCost();
    // The start has to be affordable, with something left over, for the subtraction below to hold.
    ASSERT_GT(before, cost);
    level->StartGame();
    // No frame is stepped between the start and this look at the save, so a write put off to a
    // later frame would fail here.
    EXPECT_EQ(run->SavedJson()["playerData"]["energyAmount"], before - cost);
}

TEST_F(LevelFlowTest, TheSecretIngredientOfAnEndedLevelIsSavedAtOnce) {
    StartRunning();
    const int before = run->Player().powerUpPlayerData->materialQtt;
    level->GameOver(true);
    // Ending with true adds one ingredient. The second ending, with false, must leave the count at
    // that one.
    EXPECT_EQ(run->SavedJson()["powerUpPlayerData"]["materialQtt"], before + 1);
    level->GameOver(false);
    EXPECT_EQ(run->Player().powerUpPlayerData->materialQtt, before + 1) << "no end screen, no ingredient";
}

TEST_F(LevelFlowTest, AnEquippedPowerUpIsUsedUpAtTheStartAndUnequippedAtTheEnd) {
    NavigationNode& start = Node("A", {0, 0});
    // The cook is placed before the level starts, so that the start finds him and can change his
    // speed.
    Character& cook = PlaceCook(&start);
    // This is a reference into the player's own data, so the checks after the start see the
    // amounts as the level left them: 2 falls to 1, and 0 stays 0 instead of going negative.
    auto& amounts = *run->Player().powerUpPlayerData->powerupAmount;
    amounts["prize_1"] = 2;  // speed
    amounts["prize_3"] = 0;  // patience: none left
    run->Player().equipedSkills =
        std::vector{Managers::equipedSkill::SuperSpeed, Managers::equipedSkill::Patience};
    // Taken before the start, so it is the cook's own speed, against which both the boost and the
    // later replay are measured.
    const float walking = cook.navigationAgent->speed;

    StartRunning();
    EXPECT_FLOAT_EQ(level->PowerUpSuperSpeedModifier(), 1.3f);
    EXPECT_FLOAT_EQ(level->PowerUpPatienceModifier(), 1.0f);
    EXPECT_FLOAT_EQ(level->PowerUpCoinRainModifier(), 1.0f);
    EXPECT_EQ(amounts["prize_1"], 1);
    EXPECT_EQ(amounts["prize_3"], 0);
    EXPECT_FLOAT_EQ(cook.navigationAgent->speed, walking * 1.3f);
    EXPECT_TRUE(cook.superSpeedTrail->emitting);
    // The save holds the amounts as a list of entries, so the right one is searched for by its id.
    // If it is missing, the flag stays false and the test fails.
    bool savedOne = false;
    const engine::Json saved = run->SavedJson();
    for (const auto& entry : saved["powerUpPlayerData"]["powerUpAmountsList"]) {
        if (entry["id"] == "prize_1") savedOne = entry["amount"] == 1;
    }
    EXPECT_TRUE(savedOne);

    level->GameOver(false);
    EXPECT_TRUE(run->Player().equipedSkills->empty());
    level->StartGame();  // a replay runs without power-ups, at the cook's own speed
    EXPECT_FLOAT_EQ(cook.navigationAgent->speed, walking);
    EXPECT_FALSE(cook.superSpeedTrail->emitting);
}

TEST_F(LevelFlowTest, ThePauseStopsTheClockUntilPlayResumes) {
    StartRunning();
    level->PauseGame();
    EXPECT_TRUE(level->IsPaused());
    // Read after the pause has begun, so the second that follows must leave it exactly as it is.
    const float left = level->gameTime;
    RunFor(1);
    EXPECT_FLOAT_EQ(level->gameTime, left);
    level->ReturnFromPauseGame();
    RunFor(1);
    EXPECT_LT(level->gameTime, left);
}

TEST_F(LevelFlowTest, TheStationKeysFollowTheRecipesUnlockedSoFarThroughTheirProcesses) {
    // currentLevel counts from zero: 0 is level 1, and the 3 below is level 4. After each change
    // the level goes back to the menu before its keys are asked for; no level is started here.
    run->Restaurants().currentLevel = 0;
    level->BacktoGameMenu(true);
    EXPECT_TRUE(level->IsStationUnlocked("coffeeMachineUpgradable"));
    EXPECT_FALSE(level->IsStationUnlocked("donut"));

    // Level 4 adds the donut (a storage without upgradable gives its ingredient) and the baked
    // croissant: the shelf of raw croissants and the oven that bakes them.
    run->Restaurants().currentLevel = 3;
    level->BacktoGameMenu(true);
    for (const char* key : {"coffeeMachineUpgradable", "donut", "croissant", "ovenUpgradable"})
        EXPECT_TRUE(level->IsStationUnlocked(key)) << key;
    EXPECT_FALSE(level->IsStationUnlocked("teaMachineUpgradable"));
    EXPECT_FALSE(level->IsStationUnlocked("frotherUpgradable"));
}

TEST_F(LevelFlowTest, OnlyTheLevelsProcessesAreAllowed) {
    run->Restaurants().currentLevel = 3;
    level->StartGame();
    EXPECT_TRUE(
        level->IsProcessAllowed(std::string("croissant"), std::string("raw"), std::string("bakeCroissant")));
    // Ingredient, status and process must fit together. A raw cupcake is refused its baking, and
    // the raw croissant allowed above is refused when the process is cutCake.
    EXPECT_FALSE(
        level->IsProcessAllowed(std::string("cupcake"), std::string("raw"), std::string("bakeCupcake")));
    EXPECT_FALSE(
        level->IsProcessAllowed(std::string("croissant"), std::string("raw"), std::string("cutCake")));
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
