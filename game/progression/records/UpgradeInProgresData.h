#pragma once
// A timed upgrade, running or finished but not yet shown to the player.
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct UpgradeInProgresData {
    std::string key;
    std::int32_t level = 0;     // the item's level when the upgrade started; finishing sets level + 1
    std::string upgradeTime;    // date text (JsonDateTime) of the moment it is due
    std::int32_t xpReward = 0;  // prestige points granted when it finishes
};
ENGINE_JSON_RECORD(UpgradeInProgresData, key, level, upgradeTime, xpReward)

}  // namespace Brisolo::Managers
