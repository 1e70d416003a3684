#pragma once
// The texts of the hub's energy countdowns.
#include <string>

#include "engine/core/DateTime.h"

namespace Brisolo::UI::EnergyTimerText {

// "mm:ss", minutes and seconds of the span (what is left of a refill period); a span that has run
// out reads "00:00".
std::string Countdown(engine::TimeSpan remaining);
// The free-energy window: "2h 5m" from an hour left on, days counted in the hours ("26h 0m"),
// otherwise "mm:ss".
std::string FreeTime(engine::TimeSpan remaining);

}  // namespace Brisolo::UI::EnergyTimerText
