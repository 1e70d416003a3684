#pragma once
// The upgrade shop's two duration texts.
#include <string>

namespace Brisolo::Managers::UpgradeTimerText {

// The countdown: "HHh MMm SSs", every part at least two digits (3909 s: "01h 05m 09s").
std::string Countdown(long long seconds);
// The duration of an upgrade not bought yet: the parts that are not zero (hours only from one hour
// on), in "{h} {m} {s}" with the empty ones left blank (90 s: " 01m 30s").
std::string Idle(long long seconds);

}  // namespace Brisolo::Managers::UpgradeTimerText
