#pragma once
// The secret-ingredient limits, entry i for i + 1 unlocked storage slots.
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/meta/powerups/MaterialsLimit.h"

namespace Brisolo {

struct PowerUpMaterialsConfig {
    std::vector<MaterialsLimit> configs;
};
ENGINE_JSON_RECORD(PowerUpMaterialsConfig, configs)

}  // namespace Brisolo
