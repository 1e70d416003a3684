#pragma once
// An upgradable's values at one upgrade level.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"

namespace Brisolo {
class IRemoteValueSource;
}

namespace Brisolo::Models {

struct UpgradableLevelInfo {
    double customerPatienceAdditionalPercentage = 0;  // decorations: added to the level's patience modifier
    std::int32_t slotsUnlocked = 0;                   // dispenser, storage and chair slots open at this level
    std::int32_t xpReward = 0;                        // prestige points of the upgrade to the next level
    std::int32_t processTime = 0;                     // seconds
    std::int32_t upgradeTime = 0;                     // seconds the upgrade to the next level takes
    std::int32_t AB_upgradeTimeLong = 0;
    std::int32_t AB_upgradeTimeShort = 0;
    std::int32_t AB_upgradeTimeMedium = 0;
    std::int32_t overProcessTime = 0;   // seconds after processing until the item burns
    std::int32_t ingredientBaseSC = 0;  // coins an item earns
    std::int32_t ingredientBaseXP = 0;
    Text upgradableImageName;  // sprite name in restaurantStationsSpritesAddress

    // An empty picture name counts as present: only the empty record of a miss is not valid.
    bool IsValid() const { return upgradableImageName.has_value(); }

    // Seconds the upgrade to the next level takes, following the remote experiment
    // "AB_Test_Process_Time" of the remote values given to the content (ContentRemoteValues).
    std::int32_t GetUpgradeTime() const;
    // The same with the remote values given here; null reads as values not ready.
    std::int32_t GetUpgradeTime(const IRemoteValueSource* remote) const;
};
ENGINE_JSON_RECORD(UpgradableLevelInfo, customerPatienceAdditionalPercentage, slotsUnlocked, xpReward,
                   processTime, upgradeTime, AB_upgradeTimeLong, AB_upgradeTimeShort, AB_upgradeTimeMedium,
                   overProcessTime, ingredientBaseSC, ingredientBaseXP, upgradableImageName)

}  // namespace Brisolo::Models
