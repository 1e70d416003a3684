#pragma once
// One pre-level power-up slot's unlock.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/progression/records/SlotState.h"

namespace Brisolo {

struct SlotsConfig {
    std::int32_t hcCost = 0;                                                // gems
    Managers::SlotState stateAfterUnlock = Managers::SlotState::Available;  // not read
};
ENGINE_JSON_RECORD(SlotsConfig, hcCost, stateAfterUnlock)

}  // namespace Brisolo
