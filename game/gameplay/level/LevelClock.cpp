/*
 * Turns the seconds left into clock text and a warning level, keeping no state between calls.
 */
#include "game/gameplay/level/LevelClock.h"

#include <cmath>
#include <cstdio>

namespace Brisolo::Gameplay {

std::string LevelClockText(float secondsLeft) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double whole = secondsLeft > 0 ? std::nearbyint(static_cast<double>(secondsLeft)) : 0.0;
    const long total = static_cast<long>(whole);
    char text[24];
    // Minutes are not carried into hours, so 3600 s reads "60:00".
    std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

LevelClockWarning LevelClockWarningAt(float secondsLeft, float fullTime) {
    // The tenth is tested first because it also passes the half test: of 120 s, 12 is Critical and
    // 60 is Short.
    if (secondsLeft <= fullTime / 10) return LevelClockWarning::Critical;
    if (secondsLeft <= fullTime * 0.5f) return LevelClockWarning::Short;
    return LevelClockWarning::Plenty;
}

}  // namespace Brisolo::Gameplay
