#pragma once
// The pre-level power-up slots, by slot index.
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/meta/powerups/SlotsConfig.h"

namespace Brisolo {

struct PowerUpPreGameSlots {
    std::vector<SlotsConfig> configs;
};
ENGINE_JSON_RECORD(PowerUpPreGameSlots, configs)

}  // namespace Brisolo
