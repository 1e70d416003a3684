/*
 * Checks the hub's display rules as plain functions, with no game booted. Most tests walk a table
 * of inputs and expected results chosen around thresholds, limits and empty input, and the failure
 * text names the row. The functions take what they need as arguments and share no state, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "game/hub/hud/CollectFeedbacks.h"
#include "game/hub/hud/EnergyTimerText.h"
#include "game/hub/hud/HubBarValues.h"
#include "game/hub/hud/HubButtonRules.h"
#include "game/progression/RestaurantRewards.h"

namespace Brisolo::UI {
namespace {

TEST(HubButtonRulesTest, FeatureButtonsAppearWithTheStars) {
    struct Case {
        int stars;
        bool starterCollected;
        HubButtonVisibility shown;
    };
    //                                 hand   starter bonus  map    prizes goals  kitchen
    const Case cases[] = {
        {0, false, {true, false, true, false, false, false, true}},
        {1, false, {true, false, true, false, false, false, true}},
        {2, false, {false, false, true, false, false, false, true}},
        {3, false, {false, false, true, true, false, true, true}},
        {5, false, {false, false, true, true, true, true, true}},
        {8, false, {false, true, true, true, true, true, true}},
        {8, true, {false, false, true, true, true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ButtonsFor({c.stars, c.starterCollected, 0}, true), c.shown)
            << c.stars << " stars, starter pack collected " << c.starterCollected;
    // The daily bonus follows the shown state alone; the kitchen its power-up requirement.
    EXPECT_FALSE(ButtonsFor({9, false, 0}, false).dailyBonus);
    // The third input is the stars the kitchen needs, and reaching it is enough: 3 of 4 hides the
    // button, 4 of 4 shows it. The rows above pass 0, so the kitchen shows in each of them.
    EXPECT_FALSE(ButtonsFor({3, false, 4}, true).kitchenOfSkills);
    EXPECT_TRUE(ButtonsFor({4, false, 4}, true).kitchenOfSkills);
}

// Free time switches format at one hour, while the countdown keeps minutes and seconds and drops
// whole hours, so 2:05:00 reads "05:00". Time already past reads as zero, not as a negative.
TEST(EnergyTimerTextTest, CountdownsShowMinutesAndSecondsOrHoursAndMinutes) {
    struct Case {
        engine::TimeSpan left;
        const char* freeTime;
        const char* countdown;
    };
    const Case cases[] = {
        {engine::TimeSpan(2, 5, 0), "2h 5m", "05:00"},     {engine::TimeSpan(0, 59, 30), "59:30", "59:30"},
        {engine::TimeSpan(1, 2, 0, 0), "26h 0m", "00:00"},  // a day and more still reads in hours
        {engine::TimeSpan(0, 0, 0), "00:00", "00:00"},     {engine::TimeSpan(0, 0, -5), "00:00", "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnergyTimerText::FreeTime(c.left), c.freeTime) << c.left.TotalSeconds() << " s";
        EXPECT_EQ(EnergyTimerText::Countdown(c.left), c.countdown) << c.left.TotalSeconds() << " s";
    }
}

// Sets the rate explicitly, so the expected sums do not depend on the default of the kind.
CollectFXParticlesData Request(CCollectFXType type, float rate) {
    CollectFXParticlesData request(type);
    request.SetRate(rate);
    return request;
}

TEST(CollectFeedbacksTest, QueuedEffectsMergeByKindInTheWalletsOrderCappedAtElevenIcons) {
    // The rates of one kind are added and then capped: 5 + 5 + 5 = 15 becomes 11.
    const auto merged = AssembleFeedbacksOfTheSameType({Request(CCollectFXType::SoftCurrency, 5),
                                                        Request(CCollectFXType::SoftCurrency, 5),
                                                        Request(CCollectFXType::SoftCurrency, 5)});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].type, CCollectFXType::SoftCurrency);
    EXPECT_EQ(merged[0].rate(), 11);

    // Empty is no currency and Prestige asks for 0 icons, so both drop out. Gems come before
    // energy although energy was asked for first: the order is fixed and does not follow the
    // queue.
    const auto mixed = AssembleFeedbacksOfTheSameType(
        {Request(CCollectFXType::Energy, 3), Request(CCollectFXType::Empty, 5),
         Request(CCollectFXType::HardCurrency, 2), Request(CCollectFXType::Prestige, 0)});
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].type, CCollectFXType::HardCurrency);
    EXPECT_EQ(mixed[1].type, CCollectFXType::Energy);
    EXPECT_EQ(mixed[1].rate(), 3);
    EXPECT_TRUE(AssembleFeedbacksOfTheSameType({}).empty());
}

TEST(HubBarValuesTest, TheHubsRewardBarFillsTheCurrentTiersPart) {
    struct Case {
        Managers::RestaurantRewards rewards;
        float fill;
    };
    // The fill is the part of the current tier: with level 12, target 30 and a start of 10 (the
    // last number) it is 2 / 20 = 0.1. When target and start are equal there is nothing to divide
    // by, and the bar counts as full.
    const Case cases[] = {
        {{35, 40, 1, 3, 0}, 35.0f / 40},  // a first tier of 40 levels is not full at 35
        {{12, 30, 3, 3, 10}, 0.1f},
        {{10, 30, 3, 3, 10}, 0},
        {{30, 30, 3, 3, 30}, 1},  // past the last tier
        {{0, 0, 0, 0, 0}, 1},     // no tiers at all
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.rewards.Fill(), c.fill) << c.rewards.rewardLevel << "/" << c.rewards.target;
}

TEST(HubBarValuesTest, ThePrestigeBarShowsPointsAgainstTheLevelsGoal) {
    EXPECT_EQ(PrestigeBarOf(0, 30, 120), (PrestigeBarValues{"1", "30/120", 0.25f}));
    // Points beyond the goal are cut to it in both text and fill, so 500 of 300 reads "300/300".
    EXPECT_EQ(PrestigeBarOf(2, 500, 300), (PrestigeBarValues{"3", "300/300", 1}));
    // A goal of 0 has two readings: at level 6 the bar is full with no text, while at level 1 it
    // is empty and reads "0/0".
    EXPECT_EQ(PrestigeBarOf(6, 10, 0), (PrestigeBarValues{"7", "", 1}));
    EXPECT_EQ(PrestigeBarOf(1, 10, 0), (PrestigeBarValues{"2", "0/0", 0}));
}

}  // namespace
}  // namespace Brisolo::UI
