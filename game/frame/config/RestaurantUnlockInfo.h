#pragma once
// Player level and prices of unlocking a restaurant; an entry without one is never lockable.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct RestaurantUnlockInfo {
    std::int32_t playerLevel = 0;  // authored only
    std::int32_t scPrice = 0;      // coins
    std::int32_t hcPrice = 0;      // gems
    std::int32_t stagesGoal = 0;   // authored only
};
ENGINE_JSON_RECORD(RestaurantUnlockInfo, playerLevel, scPrice, hcPrice, stagesGoal)

}  // namespace Brisolo
