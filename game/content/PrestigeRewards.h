#pragma once
// What one prestige level-up grants.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct PrestigeRewards {
    std::int32_t softCurrency = 0;
    std::int32_t hardCurrency = 0;
    std::int32_t secretIngredients = 0;
    std::int32_t infinityLifesNumber = 0;  // minutes of free energy
};
ENGINE_JSON_RECORD(PrestigeRewards, softCurrency, hardCurrency, secretIngredients, infinityLifesNumber)

}  // namespace Brisolo::Models
