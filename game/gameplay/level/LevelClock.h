#pragma once
// What the level display's clock shows: the seconds left as "MM:SS", and how short time is running
// against the level's full time.
#include <string>

namespace Brisolo::Gameplay {

enum class LevelClockWarning { Plenty, Short, Critical };

// The seconds left, rounded to the nearest whole second (halves to even) before they are split into
// minutes and seconds, so 59.6 s reads "01:00" and never "00:60"; negative times read "00:00".
std::string LevelClockText(float secondsLeft);

// Short at half the full time or less, critical at a tenth or less.
LevelClockWarning LevelClockWarningAt(float secondsLeft, float fullTime);

}  // namespace Brisolo::Gameplay
