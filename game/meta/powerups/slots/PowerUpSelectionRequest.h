#pragma once
// What the power-up selection popup is opened with: the slot it chooses for and that slot's row.
#include <cstdint>

#include "engine/core/Ref.h"

namespace Brisolo::UI {

class PowerUpPreGameSlotRow;

struct PowerUpSelectionRequest {
    engine::Ref<PowerUpPreGameSlotRow> row;
    std::int32_t slotIndex = 0;
};

}  // namespace Brisolo::UI
