#pragma once
// The secret-ingredient bar for one number of unlocked storage slots.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct MaterialsLimit {
    std::int32_t maxAmount = 0;   // the bar's maximum
    std::int32_t unlockCost = 0;  // gems of the next limit level
};
ENGINE_JSON_RECORD(MaterialsLimit, maxAmount, unlockCost)

}  // namespace Brisolo
