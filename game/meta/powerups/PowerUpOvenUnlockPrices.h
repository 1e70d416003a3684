#pragma once
// The unlock prices of the four ovens, by oven index.
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/meta/powerups/PowerUpOvenUnlockPrice.h"

namespace Brisolo {

struct PowerUpOvenUnlockPrices {
    std::vector<PowerUpOvenUnlockPrice> prices;
};
ENGINE_JSON_RECORD(PowerUpOvenUnlockPrices, prices)

}  // namespace Brisolo
