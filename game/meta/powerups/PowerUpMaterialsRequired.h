#pragma once
// What one unit of a power-up consumes when it starts cooking.
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct PowerUpMaterialsRequired {
    std::string materialName;  // authoring label only
    std::int32_t amount = 0;   // secret ingredients
};
ENGINE_JSON_RECORD(PowerUpMaterialsRequired, materialName, amount)

}  // namespace Brisolo
