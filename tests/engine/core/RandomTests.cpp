/*
 * Checks the seeded random generator: equal seeds replay equal sequences, and integer and float
 * ranges keep their bounds. Draws mixes the kinds of call, so the replay tests cover the state
 * they share. All seeds are fixed, which makes even the statistical check give the same result on
 * each run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// A mixed run of every call, so a change in any distribution shows.
std::vector<double> Draws(Random& random) {
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) {
        values.push_back(random.Range(0, 100));
        values.push_back(random.Range(-1.0f, 1.0f));
        values.push_back(random.Value());
    }
    return values;
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
    Random first(42);
    Random second(42);
    Random other(43);
    const auto expected = Draws(first);
    EXPECT_EQ(Draws(second), expected);
    EXPECT_NE(Draws(other), expected);
    // The generator has already drawn 60 values, so matching from here shows that Seed discards
    // the earlier state completely.
    other.Seed(42);
    EXPECT_EQ(Draws(other), expected);
}

TEST(RandomTest, PinnedSequenceForASeed) {
    // Recorded runs replay from their seed: a change here breaks them on every platform.
    Random random(2024);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{974, 969, 181, 714, 12, 877, 416, 605}));
    EXPECT_FLOAT_EQ(random.Value(), 0.076076448f);
}

TEST(RandomTest, IntegerRangeStaysInsideAndReachesEveryValue) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // The upper bound is excluded, so -3 to 4 holds seven integers, -3 to 3.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 1000; ++i) {
        // The span of this range, 2^32 - 1, does not fit in an int, so a signed subtraction of the
        // bounds would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, EmptyRangesAnswerTheirMinimum) {
    Random random(1);
    struct Case {
        int min;
        int max;
    };
    // Equal and reversed bounds both count as empty; {5, 2} answers 5 and is not swapped.
    for (const Case& c : {Case{5, 5}, Case{5, 2}, Case{INT_MAX, INT_MIN}})
        EXPECT_EQ(random.Range(c.min, c.max), c.min);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.Range(3.0f, 1.0f), 3.0f);
}

TEST(RandomTest, FloatRangesStayInsideTheirClosedBounds) {
    Random random(99);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        const float ranged = random.Range(1.5f, 2.5f);
        ASSERT_GE(ranged, 1.5f);
        ASSERT_LE(ranged, 2.5f);
    }
    // The mean of 20,000 uniform draws has a standard error of about 0.002, so the tolerance is
    // roughly five times that.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
}  // namespace engine
