#pragma once
// The level number the player sees: counted from 1 across the seasons of a restaurant's content, so
// level index 0 of season index 1 with 10 levels a season is number 11. Objectives are named by it
// and analytics report it as the stage.
#include <cstdint>

#include "game/content/RestaurantData.h"

namespace Brisolo::Managers {

// Throws Models::ContentIndexOutOfRange when the content has no season `season`.
std::int32_t DisplayLevelNumber(const Models::RestaurantData& content, std::int32_t season,
                                std::int32_t level);

}  // namespace Brisolo::Managers
