#pragma once
// One upgradable item with its values per upgrade level and the prices of its upgrades.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"
#include "game/content/StationUnlockedInfo.h"
#include "game/content/UpgradableCurrencyCredits.h"
#include "game/content/UpgradableLevelInfo.h"

namespace Brisolo::Models {

struct Upgradable {
    Text key;
    std::int32_t initialLevel = 0;  // authored; the player's level counts from 0 regardless
    std::int32_t maxLevel = 0;      // upgradeLevelInfos holds entries 0 to maxLevel
    Text type;                      // authoring data
    UpgradableType upgradableType = UpgradableType::Station;
    Text localizationKey;
    DecorationType decorationType = DecorationType::None;
    std::vector<UpgradableLevelInfo> upgradeLevelInfos;             // entry L: the values at level L
    std::vector<UpgradableCurrencyCredits> upgradeCurrencyCredits;  // entry L: the price of L -> L + 1
    // Set only in the copies the upgradable queries hand out, shared with their table; never in a file.
    std::shared_ptr<StationUnlockedInfo> unlockInfo;

    // The sprite name at the highest level; "" without level infos. Throws ContentIndexOutOfRange when
    // the level infos stop short of maxLevel.
    Text GetLastLevelImageName() const;
};
ENGINE_JSON_RECORD(Upgradable, key, initialLevel, maxLevel, type, upgradableType, localizationKey,
                   decorationType, upgradeLevelInfos, upgradeCurrencyCredits)

}  // namespace Brisolo::Models
