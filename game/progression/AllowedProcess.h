#pragma once
// The processing steps a level allows: every step on the way to each recipe available at that level
// (seasons and levels counted from 1), in the order they are found, duplicates kept.
#include <cstdint>
#include <vector>

#include "game/content/RecipeProcess.h"
#include "game/content/RestaurantData.h"

namespace Brisolo::Managers {

std::vector<RecipeProcess> AllowedProcessFor(const Models::RestaurantData& data, std::int32_t level,
                                             std::int32_t season);

}  // namespace Brisolo::Managers
