#pragma once
// The "hh:mm:ss" countdowns of the daily screens: the hours, minutes and seconds of the time left,
// whole days not shown; no time left shows "00:00:00".
#include <string>

#include "engine/core/DateTime.h"

namespace Brisolo::UI {

std::string CountdownText(engine::TimeSpan timeLeft);

}  // namespace Brisolo::UI
