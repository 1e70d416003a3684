/*
 * Checks the two rules behind the prizes: how large an amount is for a given balance, and in which
 * order the five tiers are drawn. Amounts come from a percentage and a minimum looked up in the
 * configuration, then from a plain rule on those numbers. The draw takes weights and a random
 * source from the caller, so fixed seeds make the ordering and the frequency checks repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "game/meta/prizes/PrizeAmount.h"
#include "game/meta/prizes/PrizeDraw.h"
#include "game/services/remote/RemoteConfigConsts.h"
#include "tests/game/progression/ProgressionTestRun.h"

namespace Brisolo::Managers {
namespace {

using C = RemoteConfigConsts;

TEST(PrizeAmountTest, TakesAShareOfTheBalanceNeverBelowTheMinimumAndNeverBelowOne) {
    progression_test::ClockOnlyRun engine;  // no remote configuration: the built-in defaults apply
    struct Case {
        std::int32_t coins;
        std::int32_t expected;
    };
    // The default share is a tenth with a minimum of 100: 5000 gives 500, while 300 would give 30
    // and is raised to 100. A balance of zero or below also ends at the minimum.
    for (const Case& c : {Case{5000, 500}, Case{300, 100}, Case{0, 100}, Case{20000, 2000}, Case{-50, 100}}) {
        EXPECT_EQ(
            PrizeAmount({C::GACHA_TIER2_SOFT_COIN_PERCENTAGE, C::GACHA_TIER2_SOFT_COIN_MIN_VALUE}, c.coins),
            c.expected)
            << c.coins;
    }
    EXPECT_EQ(PrizeAmount({C::GACHA_TIER5_HARD_COIN_PERCENTAGE, C::GACHA_TIER5_HARD_COIN_MIN_VALUE}, 250),
              25);
    EXPECT_EQ(PrizeAmountRule(0.0f, 0.0f, 0), 1);
    EXPECT_EQ(PrizeAmountRule(-1.0f, -1.0f, 0), 1);
    // 20 percent of 99 is 19.8, cut to 19, which is still above the minimum of 10.
    EXPECT_EQ(PrizeAmountRule(20.0f, 10.0f, 99), 19);  // the share is floored
}

TEST(PrizeDrawTest, AFixedSeedGivesAFixedOrderingOfEveryTier) {
    engine::Random random(12345);
    const std::vector<std::int32_t> first = RandomizePrizeSequence({50, 30, 15, 4, 1}, random);
    // Seeding again restarts the sequence. Without it the second draw would go on from where the
    // first one left the source.
    random.Seed(12345);
    EXPECT_EQ(RandomizePrizeSequence({50, 30, 15, 4, 1}, random), first);
    std::vector<std::int32_t> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

TEST(PrizeDrawTest, TheFirstTierDrawnFollowsTheWeights) {
    engine::Random random(99);
    std::array<int, 5> firsts{};
    constexpr int kSets = 20000;
    for (int set = 0; set < kSets; ++set) {
        std::vector<std::int32_t> order = RandomizePrizeSequence({50, 30, 15, 4, 1}, random);
        ASSERT_EQ(order.size(), 5u);
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
        // This is a second, separate draw, so each pass uses up two orderings: the one above is
        // checked for completeness and this one is counted.
        ++firsts[static_cast<std::size_t>(RandomizePrizeSequence({50, 30, 15, 4, 1}, random)[0])];
    }
    // Over 20000 sets the deviation of a 0.50 share is about 0.0035, so 0.02 leaves wide room. The
    // rare tier at 0.01 gets a tighter bound of 0.004.
    EXPECT_NEAR(firsts[0] / double(kSets), 0.50, 0.02);
    EXPECT_NEAR(firsts[1] / double(kSets), 0.30, 0.02);
    EXPECT_NEAR(firsts[4] / double(kSets), 0.01, 0.004);
}

TEST(PrizeDrawTest, AWeightBelowOneStillLeavesAFullOrdering) {
    engine::Random random(3);
    // Zero and negative weights must not drop a tier or stall the draw: the five indices still
    // come out once each.
    std::vector<std::int32_t> order = RandomizePrizeSequence({0, 10, -4, 10, 10}, random);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace Brisolo::Managers
