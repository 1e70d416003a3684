/*
 * Searches the restaurant's result and upgrade lists and runs its 24-hour refill period. The
 * lookups walk from the back, so of several records for one level or item the latest added wins.
 * The period is kept twice, as offerTime and as the text offerTempTime; GetOfferTime trusts the
 * text, so ResetTime sets both.
 */
#include "game/progression/records/RestaurantSaveData.h"

#include <algorithm>

#include "game/frame/save/JsonDateTime.h"
#include "game/progression/records/PowerUpPlayerData.h"

namespace Brisolo::Managers {

const LevelSaveData* RestaurantSaveData::GetLevelData(int season, int level) const {
    if (!levelSaveDatas) return nullptr;
    for (auto it = levelSaveDatas->rbegin(); it != levelSaveDatas->rend(); ++it)
        if (it->season == season && it->level == level) return &*it;
    return nullptr;
}

int RestaurantSaveData::GetUpgradeData(const std::string& key) const {
    if (!upgradeSaveData) return 0;
    for (auto it = upgradeSaveData->rbegin(); it != upgradeSaveData->rend(); ++it)
        if (it->key == key) return it->level;
    return 0;
}

void RestaurantSaveData::SetUpgradeData(const std::string& key, int level) {
    auto& upgrades = upgradeSaveData ? *upgradeSaveData : upgradeSaveData.emplace();
    bool found = false;
    for (UpgradeSaveData& entry : upgrades) {
        if (entry.key != key) continue;
        entry.level = level;
        found = true;
    }
    if (!found) upgrades.push_back({key, level});
}

// Pairs compare by season first and level second: (2, 0) beats (1, 9), whatever the order in the
// list.
std::pair<int, int> RestaurantSaveData::GetLastSeasonAndLevel() const {
    if (!levelSaveDatas || levelSaveDatas->empty()) return {0, 0};
    std::pair<int, int> last{levelSaveDatas->front().season, levelSaveDatas->front().level};
    for (const LevelSaveData& result : *levelSaveDatas)
        last = std::max(last, std::pair<int, int>{result.season, result.level});
    return last;
}

void RestaurantSaveData::ResetTime() {
    offerTime = SaveClock().Now().AddHours(24);
    offerTempTime = JsonDateTime::ToText(offerTime);
}

engine::DateTime RestaurantSaveData::GetOfferTime(PowerUpPlayerData* powerUpPlayerData) {
    if (auto saved = JsonDateTime::FromText(offerTempTime))
        offerTime = *saved;
    else
        ResetTime();
    // A period just started above ends in 24 hours, so a missing or unreadable text brings no
    // refill. Periods missed do not add up: three days away give one refill, and the next period
    // runs from now.
    if (offerTime <= SaveClock().Now()) {
        ResetTime();
        recipesEnables = restaurantLevel + 1;
        if (powerUpPlayerData) {
            auto& stock = powerUpPlayerData->materialQtt;
            // With restaurantLevel 4 the refill is 5: a stock of 8 under a limit of 10 becomes
            // min(13, 10) = 10, and a stock of 12 stays.
            const auto limit = powerUpPlayerData->currentMaterialLimit;
            // The refill fills up to the limit; stock held beyond it (from prestige rewards or
            // levels) is the player's and is never taken away.
            if (stock < limit) stock = std::min(stock + recipesEnables, limit);
        }
    }
    return offerTime;
}

}  // namespace Brisolo::Managers
