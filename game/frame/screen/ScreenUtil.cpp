/*
 * Classifies the screen by physical diagonal and by shape. The overloads without a parameter fetch
 * the current screen and pass it to those that do the arithmetic, which can therefore be given any
 * screen.
 */
#include "game/frame/screen/ScreenUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"

namespace Brisolo::Util {

namespace {

constexpr double kTabletInches = 6.5;

engine::Screen CurrentScreen() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    const engine::Screen* screen = engine ? engine->Service<engine::Screen>() : nullptr;
    return screen ? *screen : engine::Screen();
}

}  // namespace

bool IsTablet() {
    return IsTablet(CurrentScreen());
}

bool IsTablet(const engine::Screen& screen) {
    const int longSide = std::max(screen.Width(), screen.Height());
    const int shortSide = std::min(screen.Width(), screen.Height());
    // Guards the integer division below against a zero divisor.
    if (shortSide <= 0) return false;
    // Whole-number division: 2560 by 1600 gives 1 and may be a tablet, while 2400 by 1080 gives 2
    // and is not, however large.
    return DeviceDiagonalSizeInInches(screen) > kTabletInches && longSide / shortSide < 2;
}

double DeviceDiagonalSizeInInches() {
    return DeviceDiagonalSizeInInches(CurrentScreen());
}

double DeviceDiagonalSizeInInches(const engine::Screen& screen) {
    const double dpi = screen.Dpi();
    // An infinite diagonal passes the size test, leaving the shape alone to decide.
    if (dpi == 0) return std::numeric_limits<double>::infinity();
    const double width = screen.Width() / dpi;
    const double height = screen.Height() / dpi;
    return std::sqrt(width * width + height * height);
}

}  // namespace Brisolo::Util
