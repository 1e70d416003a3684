#pragma once
// Authored with each restaurant entry; the game does not read it.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct RestaurantTutorialSkipRules {
    std::int32_t tutorialFirsSkipLevel = 1;
    std::int32_t tutorialFFirstSkipSeason = 1;
};
ENGINE_JSON_RECORD(RestaurantTutorialSkipRules, tutorialFirsSkipLevel, tutorialFFirstSkipSeason)

}  // namespace Brisolo
