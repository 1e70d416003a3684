/*
 * Turns mission counts into the texts and bar values of the daily goals screen, without changing
 * the missions.
 */
#include "game/meta/missions/MissionDisplay.h"

#include <algorithm>

#include <fmt/format.h>

namespace Brisolo::UI::MissionDisplay {

std::string ProgressText(int amount, int maximum) {
    // 12 of 10 reads "10/10" and -1 of 10 reads "0/10". The upper bound is raised to at least 0
    // because std::clamp requires its low bound not to exceed the high one.
    return fmt::format("{}/{}", std::clamp(amount, 0, std::max(0, maximum)), maximum);
}

MysteryBoxProgress MysteryBox(const std::vector<Managers::MissionData>& missions) {
    MysteryBoxProgress progress;
    // Counts the prizeCollected flags rather than the box states, so the result does not depend on
    // the states having been refreshed.
    progress.collected = static_cast<int>(
        std::count_if(missions.begin(), missions.end(),
                      [](const Managers::MissionData& data) { return data.prizeCollected; }));
    progress.slider = static_cast<float>(progress.collected) / 3.0f;
    progress.text = fmt::format("{}/3", progress.collected);
    return progress;
}

}  // namespace Brisolo::UI::MissionDisplay
