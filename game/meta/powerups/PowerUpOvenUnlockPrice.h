#pragma once
// The price of unlocking one oven. The unlock always charges gems, whatever `currency` names.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/progression/Currency.h"

namespace Brisolo {

struct PowerUpOvenUnlockPrice {
    UI::Currency currency = UI::Currency::HC;
    std::int32_t price = 0;
};
ENGINE_JSON_RECORD(PowerUpOvenUnlockPrice, currency, price)

}  // namespace Brisolo
