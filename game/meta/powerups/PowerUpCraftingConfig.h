#pragma once
// A power-up's recipe in the kitchen of skills.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/meta/powerups/PowerUpMaterialsRequired.h"

namespace Brisolo {

struct PowerUpCraftingConfig {
    PowerUpMaterialsRequired requirements;
    std::int32_t timeToCraftInMinutes = 0;  // one unit in one oven
};
ENGINE_JSON_RECORD(PowerUpCraftingConfig, requirements, timeToCraftInMinutes)

}  // namespace Brisolo
