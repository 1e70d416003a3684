#pragma once
// What the daily goals screen shows of the missions: a box's progress label and bar, and the
// mystery box's progress (missions collected out of three).
#include <string>
#include <vector>

#include "game/progression/records/MissionData.h"

namespace Brisolo::UI::MissionDisplay {

// "amount/maximum", the amount held between 0 and the maximum.
std::string ProgressText(int amount, int maximum);

struct MysteryBoxProgress {
    int collected = 0;
    float slider = 0;  // collected / 3
    std::string text;  // "collected/3"
};
MysteryBoxProgress MysteryBox(const std::vector<Managers::MissionData>& missions);

}  // namespace Brisolo::UI::MissionDisplay
