/*
 * Turns a zero-based season and level into the running number shown to the player.
 */
#include "game/progression/LevelNumber.h"

#include "game/content/ContentIndexOutOfRange.h"

namespace Brisolo::Managers {

std::int32_t DisplayLevelNumber(const Models::RestaurantData& content, std::int32_t season,
                                std::int32_t level) {
    // The requested season's own level count is used as the length of each season before it: level
    // 3 of season 2 with 10 levels gives 3 + 20 + 1 = 24.
    const auto levelsInSeason =
        static_cast<std::int32_t>(Models::ContentAt(content.seasons, season, "season").levels.size());
    return level + levelsInSeason * season + 1;
}

}  // namespace Brisolo::Managers
