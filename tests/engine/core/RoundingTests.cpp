/*
 * Checks that halves round to the even neighbour whatever floating-point rounding mode is set.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "engine/core/Rounding.h"

namespace engine {
namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbourInEveryRoundingMode) {
    struct Case {
        double value;
        double rounded;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},         {3.5, 4},        {-0.5, 0},
                          {-1.5, -2}, {-2.5, -2}, {2.4999, 2},      {2.5001, 3},     {-2.5001, -3},
                          {7, 7},     {-7, -7},   {1e9 + 0.5, 1e9}, {0.49999997f, 0}};
    // The mode is state of the whole thread and would leak into later tests. The loop uses EXPECT,
    // not ASSERT, so a mismatch does not skip the restore.
    const int saved = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const Case& c : cases)
            EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value << " mode " << mode;
    }
    std::fesetround(saved);
}

}  // namespace
}  // namespace engine
