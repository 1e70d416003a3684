#pragma once
// One secret-ingredient storage slot. The catalogue's instance prices every slot alike; the storage
// screen makes run-time ones with these construction values.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct SecretIngredientSlotData {
    enum class slotState : std::int32_t { Locked = 0, AvailableToUnlock = 1, Unlocked = 2 };

    std::int32_t ingredientAmount = 0;
    std::int32_t maxIngredientAmount = 6;
    bool isFull = false;
    slotState currentState = slotState::Locked;
    std::int32_t slotUnlockPrice = 0;  // gems
};
ENGINE_JSON_RECORD(SecretIngredientSlotData, ingredientAmount, maxIngredientAmount, isFull, currentState,
                   slotUnlockPrice)

}  // namespace Brisolo
