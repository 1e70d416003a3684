/*
 * Checks the rectangle the game gets inside a window, given as x, y, width and height.
 */
#include "engine/device/GameArea.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GameAreaTest, LandscapeWindowsAreWholeAndNarrowerOnesGetA43BandWithBars) {
    // For 1080x1920 the band is 1080 * 3 / 4 = 810 high and starts at (1920 - 810) / 2 = 555. At
    // 1023x768 the height 767.25 is cut to 767, and the one spare row falls below.
    const struct {
        int width, height;
        GameArea area;
    } cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},  {1024, 768, {0, 0, 1024, 768}},     // 16:9 and 4:3: whole
        {2400, 1080, {0, 0, 2400, 1080}},                                      // 20:9: whole
        {1080, 1920, {0, 555, 1080, 810}}, {1000, 1000, {0, 125, 1000, 750}},  // portrait, square
        {1023, 768, {0, 0, 1023, 767}},    {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameAreaOf(c.width, c.height), c.area) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace engine
