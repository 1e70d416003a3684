/*
 * Formats a cooking countdown for the oven's icon and log.
 */
#include "game/meta/powerups/kitchen/OvenTimerText.h"

#include <fmt/format.h>

#include <cmath>

namespace Brisolo::UI {

std::string OvenTimerText(engine::TimeSpan remaining) {
    // The last frame's subtraction can pass below zero, which would print minus signs.
    if (remaining < engine::TimeSpan()) remaining = engine::TimeSpan();
    const auto hours = static_cast<long long>(std::trunc(remaining.TotalHours()));
    return fmt::format("{:02}h {:02}m {:02}s", hours, remaining.Minutes(), remaining.Seconds());
}

}  // namespace Brisolo::UI
