#pragma once
// An oven's countdown, "01h 05m 03s": whole hours (past 24 too), minutes and seconds, each at least
// two digits; no time left shows "00h 00m 00s".
#include <string>

#include "engine/core/DateTime.h"

namespace Brisolo::UI {

std::string OvenTimerText(engine::TimeSpan remaining);

}  // namespace Brisolo::UI
