/*
 * Splits a duration once into hours, minutes and seconds, then writes it either in full or with
 * the zero parts left out.
 */
#include "game/progression/UpgradeTimerText.h"

#include <fmt/format.h>
#include <algorithm>

namespace Brisolo::Managers::UpgradeTimerText {
namespace {

struct Parts {
    long long hours, minutes, seconds;
};

// A negative duration counts as 0. Hours are not wrapped into days, so 90000 s gives 25 hours.
Parts Split(long long seconds) {
    seconds = std::max(0LL, seconds);
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

std::string Part(long long value, bool shown, char unit) {
    return shown ? fmt::format("{:02}{}", value, unit) : std::string();
}

}  // namespace

std::string Countdown(long long seconds) {
    const Parts parts = Split(seconds);
    return fmt::format("{:02}h {:02}m {:02}s", parts.hours, parts.minutes, parts.seconds);
}

// The two separating spaces stay even when parts are blank, so 3600 s gives "01h" followed by two
// spaces.
std::string Idle(long long seconds) {
    const Parts parts = Split(seconds);
    return fmt::format("{} {} {}", Part(parts.hours, seconds >= 3600, 'h'),
                       Part(parts.minutes, parts.minutes != 0, 'm'),
                       Part(parts.seconds, parts.seconds != 0, 's'));
}

}  // namespace Brisolo::Managers::UpgradeTimerText
