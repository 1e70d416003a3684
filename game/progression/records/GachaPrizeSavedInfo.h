#pragma once
// One prize of the prize machine's current set.
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/progression/records/GachaPrizeType.h"

namespace Brisolo::Managers {

struct GachaPrizeSavedInfo {
    GachaPrizeType type = GachaPrizeType::Energy;
    std::string prizeId;       // key of a won upgradable; empty otherwise
    std::string restaurantId;  // restaurant of a won upgradable or restaurant prize; empty otherwise
    std::string spriteName;    // for a power-up also its key
    std::string atlasPath;
    std::string prizeTitle;  // text key of the prize's name
    bool collected = false;
    std::int32_t collectedAtIndex = -1;  // tray it was revealed on
    std::int32_t chance = 0;
    std::int32_t primaryAmount = 0;
    std::int32_t secondaryAmount = 0;  // gems of a mixed prize
    std::int32_t upgradableMaxLevel = 0;
};
ENGINE_JSON_RECORD(GachaPrizeSavedInfo, type, prizeId, restaurantId, spriteName, atlasPath, prizeTitle,
                   collected, collectedAtIndex, chance, primaryAmount, secondaryAmount, upgradableMaxLevel)

}  // namespace Brisolo::Managers
