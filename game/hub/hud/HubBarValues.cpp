/*
 * Turns a prestige level, its points and its goal into the bar's texts and fill, keeping no state.
 */
#include "game/hub/hud/HubBarValues.h"

#include <algorithm>

#include <fmt/format.h>

namespace Brisolo::UI {

PrestigeBarValues PrestigeBarOf(std::int32_t prestigeLevel, std::int32_t points, std::int32_t goal) {
    PrestigeBarValues bar;
    bar.levelText = std::to_string(prestigeLevel + 1);
    if (prestigeLevel > kLastPrestigeLevel) {
        bar.fill = 1;
        return bar;
    }
    // Points above the goal are cut to it: 120 of 100 reads "100/100" and fills the bar, while 30
    // of 120 fills 0.25.
    const std::int32_t current = std::min(points, goal);
    bar.fillText = fmt::format("{}/{}", current, goal);
    bar.fill =
        goal > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f) : 0.0f;
    return bar;
}

}  // namespace Brisolo::UI
