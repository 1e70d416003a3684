#pragma once
// What one level cell of the level selector shows, from the restaurant's normal-mode records: a
// result with its stars, the marker of a level that can be played, or a padlock.
#include <array>
#include <cstdint>

#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers {

struct LevelCellLook {
    bool blocked = false;  // the padlock; the number is hidden and the cell takes no taps
    bool current = false;  // can be played
    bool completed = false;
    bool allServed = false;
    bool allServedIcon = false;
    bool frames = false;
    std::array<bool, 3> stars{};
};

// The cell of level `level` of season `season` (from 0); `previousSeasonLevels` is the level count of
// the season before (unused in the first season).
LevelCellLook LevelCellLookOf(const RestaurantSaveData& record, std::int32_t season, std::int32_t level,
                              std::int32_t previousSeasonLevels);

// The number the cell shows: counted from 1 through the seasons of `levelsInSeason` levels each.
std::int32_t LevelCellNumber(std::int32_t season, std::int32_t level, std::int32_t levelsInSeason);

// Hard mode may be chosen once the last level of the first season is recorded.
bool HardModeOpen(const RestaurantSaveData& record, std::int32_t firstSeasonLevels);

}  // namespace Brisolo::Managers
