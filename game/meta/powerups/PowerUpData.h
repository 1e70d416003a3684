#pragma once
// One power-up's authored definition. Its icon name is also the key its count is kept under, so the
// three definitions carry "prize_1" (speed), "prize_2" (coin rain) and "prize_3" (patience).
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/meta/powerups/PowerUpCraftingConfig.h"
#include "game/progression/records/PowerUpType.h"

namespace Brisolo {

struct PowerUpData {
    std::string powerUpatlasPath;  // atlas of the icon
    std::string powerUpIconName;   // the key, and the icon's sprite name
    PowerUpCraftingConfig config;
    bool powerUpCurrencyConfig = false;            // not read
    std::int32_t powerUpFlavorUnlockQuantity = 0;  // not read
    std::int32_t powerUpHCPrices = 0;              // gems for one unit before a level
    std::int32_t powerUpHCQuantity = 0;            // not read
    float powerUpsPercentageValues = 0;            // the level's modifier is 1 + this
    std::int32_t powerUpsStorageLimits = 0;        // shown as the maximum; not enforced
    std::int32_t initialStorageAmount = 0;         // a new profile's count
    std::int32_t powerUpsUnlockPlayerLevel = 0;    // requirement, and the catalogue's sort key
    std::string powerUpTitleLocationKey;
    std::string powerUpDescriptionLocationKey;
    Managers::PowerUpType powerUpType = Managers::PowerUpType::SuperSpeed;
};
ENGINE_JSON_RECORD(PowerUpData, powerUpatlasPath, powerUpIconName, config, powerUpCurrencyConfig,
                   powerUpFlavorUnlockQuantity, powerUpHCPrices, powerUpHCQuantity, powerUpsPercentageValues,
                   powerUpsStorageLimits, initialStorageAmount, powerUpsUnlockPlayerLevel,
                   powerUpTitleLocationKey, powerUpDescriptionLocationKey, powerUpType)

}  // namespace Brisolo
