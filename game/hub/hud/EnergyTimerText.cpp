/*
 * Formats time spans for the energy countdowns, cutting them to whole seconds and treating a
 * negative span as zero.
 */
#include "game/hub/hud/EnergyTimerText.h"

#include <cstdint>

#include <fmt/format.h>

namespace Brisolo::UI::EnergyTimerText {
namespace {

std::int64_t WholeSeconds(engine::TimeSpan span) {
    const auto seconds = static_cast<std::int64_t>(span.TotalSeconds());
    return seconds > 0 ? seconds : 0;
}

}  // namespace

std::string Countdown(engine::TimeSpan remaining) {
    const std::int64_t seconds = WholeSeconds(remaining);
    // Whole hours drop out of the minutes: 3725 s reads "02:05".
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

std::string FreeTime(engine::TimeSpan remaining) {
    const std::int64_t seconds = WholeSeconds(remaining);
    const std::int64_t hours = seconds / 3600;
    if (hours <= 0) return Countdown(remaining);
    // The leftover seconds are dropped: 7530 s reads "2h 5m".
    return fmt::format("{}h {}m", hours, (seconds / 60) % 60);
}

}  // namespace Brisolo::UI::EnergyTimerText
