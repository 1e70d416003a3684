/*
 * Checks the level clock's text and warning stages as free functions, over tables of seconds at
 * their edges, and then the HUD that shows them. The fixture places a level, steps one frame and
 * only then takes the HUD from it. Its tests drive the HUD directly, or through the level as it
 * starts, earns coins and goes back to the menu.
 */
#include <gtest/gtest.h>

#include "game/gameplay/level/GameplayHUD.h"
#include "game/gameplay/level/LevelClock.h"
#include "tests/game/kitchen/KitchenTestWorld.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

TEST(LevelClockTest, TheSecondsAreRoundedBeforeTheyAreSplit) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 59.6 becomes 60 before the split and reads 01:00; split first, it would read 00:60. Exact
    // halves go to the even neighbour: 0.5 gives 0, but 1.5 gives 2 and 59.5 gives 60. Negative
    // times read 00:00, and minutes run on past the hour, so 6000 reads 100:00.
    for (Case c : {Case{125, "02:05"}, Case{60, "01:00"}, Case{59.6f, "01:00"}, Case{59.5f, "01:00"},
                   Case{59.4f, "00:59"}, Case{0.5f, "00:00"}, Case{1.5f, "00:02"}, Case{-3, "00:00"},
                   Case{-0.4f, "00:00"}, Case{3599.4f, "59:59"}, Case{6000, "100:00"}}) {
        EXPECT_EQ(LevelClockText(c.seconds), c.text) << c.seconds;
    }
}

TEST(LevelClockTest, TheWarningsStartAtHalfAndATenthOfTheFullTime) {
    struct Case {
        float seconds;
        LevelClockWarning warning;
    };
    // Of a full 150 seconds, half is 75 and a tenth is 15. Each edge belongs to the more urgent
    // stage: 75 is already Short, while 75.01 is still Plenty.
    for (Case c : {Case{150, LevelClockWarning::Plenty}, Case{75.01f, LevelClockWarning::Plenty},
                   Case{75, LevelClockWarning::Short}, Case{15.01f, LevelClockWarning::Short},
                   Case{15, LevelClockWarning::Critical}, Case{0, LevelClockWarning::Critical}}) {
        EXPECT_EQ(LevelClockWarningAt(c.seconds, 150), c.warning) << c.seconds;
    }
}

class LevelHudTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        // A failed ASSERT in the base set-up only returns from that function, so without this
        // check the lines below would go on with a half-built run.
        if (HasFatalFailure()) return;
        level = &PlaceLevel();
        run->Step();
        hud = level->GetGameplayHUD();
        ASSERT_NE(hud, nullptr);
    }
    GameplayHUD* hud = nullptr;
};

TEST_F(LevelHudTest, TheClockTakesItsColourFromTheFullTime) {
    hud->SetMaxTime(150);
    struct Case {
        float seconds;
        // A pointer to member lets each case name one of the HUD's colours, whose value is read
        // from the placed HUD instead of being repeated here.
        engine::Color GameplayHUD::*colour;
        const char* text;
    };
    for (Case c :
         {Case{100, &GameplayHUD::plentyTimeColor, "01:40"}, Case{75, &GameplayHUD::shortTimeColor, "01:15"},
          Case{15, &GameplayHUD::criticalTimeColor, "00:15"}}) {
        hud->UpdateTime(c.seconds);
        EXPECT_EQ(hud->timeText->text(), c.text);
        const engine::Color expected = hud->*c.colour;
        EXPECT_EQ(hud->timeText->color.r, expected.r) << c.seconds;
        EXPECT_EQ(hud->timeText->color.g, expected.g) << c.seconds;
    }
    // The loop would also pass if plenty and critical looked alike, so their red channels have to
    // differ.
    EXPECT_NE(hud->plentyTimeColor.r, hud->criticalTimeColor.r)
        << "the layout gives the three their own colours";
}

TEST_F(LevelHudTest, ItShowsUpAfterTheSetUpAndTheGoldenStarOnceTheCoinsReachTheFirstTier) {
    level->StartGame();
    const int target = level->Level().starTierNormalMode.firstTier;
    // A target above 1 keeps the amount added below positive and the expected count of target - 1
    // above zero.
    ASSERT_GT(target, 1);
    EXPECT_FALSE(hud->IsShown());
    RunFor(GameplayHUD::kShowDelay + 0.1);
    EXPECT_TRUE(hud->IsShown());
    EXPECT_EQ(hud->starText->text(), "0/" + std::to_string(target));

    // With a target of 100, 99.5 coins read "99/100" and leave the star hidden. The missing half
    // then lands exactly on the tier, which is enough to show it.
    level->AddCoins(static_cast<float>(target) - 0.5f);
    EXPECT_EQ(hud->starText->text(), std::to_string(target - 1) + "/" + std::to_string(target))
        << "whole coins, the fraction dropped";
    EXPECT_FALSE(hud->goldenStar->activeSelf());
    level->AddCoins(0.5f);
    EXPECT_TRUE(hud->goldenStar->activeSelf());

    level->BacktoGameMenu(true);
    EXPECT_FALSE(hud->IsShown());
    EXPECT_FALSE(hud->goldenStar->activeSelf());
    EXPECT_EQ(hud->timeText->text(), "00:00");
}

TEST_F(LevelHudTest, TheGoalsPanelShowsOnlyTheGoalsTheLevelSets) {
    Models::RestaurantData& content = *run->Restaurants().currentRestaurantData;
    // With the list empty, no record can match level 1. The record added further down sets two
    // goals, so the panel must show those two and hide the others.
    content.levelObjectives.clear();
    hud->SetSecondaryGoals(1);
    EXPECT_FALSE(hud->restriction->GetSceneObject()->activeSelf()) << "no objectives record: no panel";

    auto objectives = std::make_shared<Models::LevelObjectives>();
    objectives->level = 1;
    objectives->noBurnedFood = true;
    objectives->greateService = true;
    objectives->greatServideClientsWithMaxHumorCount = 4;
    content.levelObjectives.push_back(objectives);
    hud->SetSecondaryGoals(1);
    OptionalGoalsComponent& goals = *hud->restriction;
    EXPECT_TRUE(goals.GetSceneObject()->activeSelf());
    EXPECT_FALSE(goals.noTrash->GetSceneObject()->activeSelf());
    EXPECT_TRUE(goals.noBurnedFood->GetSceneObject()->activeSelf());
    EXPECT_FALSE(goals.noBadHumor->GetSceneObject()->activeSelf());
    EXPECT_TRUE(goals.greateService->GetSceneObject()->activeSelf());
    EXPECT_EQ(goals.greateService->numberText->text(), "4");
    EXPECT_FALSE(goals.noBurnedFood->completedImage->GetSceneObject()->activeSelf())
        << "no result mark during the level";
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
