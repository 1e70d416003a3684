#pragma once
// What the hub's prestige bar shows (the reward bar's fill is `RestaurantRewards::Fill`).
#include <cstdint>
#include <string>

namespace Brisolo::UI {

struct PrestigeBarValues {
    std::string levelText;  // the level shown, from 1
    std::string fillText;   // "current/goal", or empty when the bar is full at the last level
    float fill = 0;

    bool operator==(const PrestigeBarValues&) const = default;
};

// Prestige level from 0; the last level (6) shows a full bar. A goal of 0 or less (a content fault)
// shows an empty bar rather than dividing by it.
PrestigeBarValues PrestigeBarOf(std::int32_t prestigeLevel, std::int32_t points, std::int32_t goal);

constexpr std::int32_t kLastPrestigeLevel = 5;

}  // namespace Brisolo::UI
