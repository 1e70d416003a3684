#pragma once
// One power-up count in its saved form.
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct PowerUpAmount {
    std::string id;  // the power-up's key
    std::int32_t amount = 0;
};
ENGINE_JSON_RECORD(PowerUpAmount, id, amount)

}  // namespace Brisolo::Managers
