#pragma once
// One restaurant's progress: level cursor, prestige, reward bar, level results, upgrade levels and
// timed upgrades, and the daily secret-ingredient refill period. A new record has no lists (the
// operations that add entries create them); after a load every list exists.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/SaveClock.h"
#include "game/progression/records/LevelSaveData.h"
#include "game/progression/records/UpgradeInProgresData.h"
#include "game/progression/records/UpgradeSaveData.h"

namespace Brisolo::Managers {

struct PowerUpPlayerData;

struct RestaurantSaveData {
    std::optional<std::string> restaurantId;
    std::int32_t restaurantLevel = 0;  // from the older version's save; sizes the refill
    std::int32_t currentSeason = 0;    // cursor: season of the next level, from 0
    std::int32_t currentLevel = 0;     // cursor: level within that season, from 0
    std::int32_t prestigePoints = 0;
    std::int32_t currentLevelPrestigePoints = 0;
    std::int32_t prestigeLevel = 0;
    std::int32_t rewardLevel = 0;
    std::int32_t rewardTier = 0;
    std::optional<std::vector<LevelSaveData>> levelSaveDatas;
    std::optional<std::vector<LevelSaveData>> levelSaveDatasHardMode;
    std::optional<std::vector<UpgradeSaveData>> upgradeSaveData;
    std::optional<std::vector<UpgradeInProgresData>> upgradeInProgressData;
    std::optional<std::vector<UpgradeInProgresData>> upgradeCompletedData;
    bool unlocked = false;
    engine::DateTime offerTime = SaveClock().Now().AddHours(24);  // not saved
    std::optional<std::string> offerTempTime;                     // saved form of offerTime
    std::int32_t recipesEnables = 0;  // secret ingredients the last refill granted
    bool playFirstTutorial = false;

    // The last normal-mode result of that level; null when there is none (hard mode is not searched).
    const LevelSaveData* GetLevelData(int season, int level) const;
    LevelSaveData* GetLevelData(int season, int level) {
        return const_cast<LevelSaveData*>(std::as_const(*this).GetLevelData(season, level));
    }
    // The level of the last upgrade record with that key; 0 when there is none.
    int GetUpgradeData(const std::string& key) const;
    // Sets the item's level, appending a record when there is none. Every record with the key is set,
    // so a list holding a key twice reads the new level whichever record is read.
    void SetUpgradeData(const std::string& key, int level);
    // The greatest (season, level) among the normal-mode results; (0, 0) when there are none.
    std::pair<int, int> GetLastSeasonAndLevel() const;
    // Starts a new 24-hour refill period from now.
    void ResetTime();
    // The end of the current refill period. When it has passed, a new one starts and the refill
    // (restaurantLevel + 1) raises the player's stock up to its limit, never lowering stock held
    // beyond it (`powerUpPlayerData` is the player's power-up section, null when the profile has
    // none). Saved with the next save.
    engine::DateTime GetOfferTime(PowerUpPlayerData* powerUpPlayerData);
};
ENGINE_JSON_RECORD(RestaurantSaveData, restaurantId, restaurantLevel, currentSeason, currentLevel,
                   prestigePoints, currentLevelPrestigePoints, prestigeLevel, rewardLevel, rewardTier,
                   levelSaveDatas, levelSaveDatasHardMode, upgradeSaveData, upgradeInProgressData,
                   upgradeCompletedData, unlocked, offerTempTime, recipesEnables, playFirstTutorial)

}  // namespace Brisolo::Managers
