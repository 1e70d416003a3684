/*
 * Joins the loaded restaurant's content to the player's progress and leaves the rules to the query
 * and step-walk functions. Those functions know nothing of the player: they receive small
 * callbacks that answer which picture fits the current level and whether a level has a record. The
 * unlock table lives inside the current restaurant's data, so it has to be built after loading and
 * before it is read; the ordered list does this itself, while a single lookup takes the table as
 * it finds it.
 */
#include "engine/core/Log.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RecipeStepWalk.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/UpgradableQueries.h"

namespace Brisolo::Managers {

using Models::Text;

// Passed as a callback into the recipe walks. An index error becomes an absent picture plus a log
// line, so one bad upgradable does not abort the whole walk.
Text RestaurantManager::PictureAtPlayerLevel(const Text& key) const {
    try {
        return GetUpgradableInfoByCurrentLevel(key).upgradableImageName;
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("No picture for upgradable \"{}\": {}", key.value_or(""), error.what());
        return {};
    }
}

// Season and level count from 0 here. A missing player, unloaded profile, empty restaurant id or
// absent save all answer false, which callers read as not yet played.
bool RestaurantManager::HasNormalLevelRecord(std::int32_t season, std::int32_t level) const {
    PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded() || currentRestaurantId.empty()) return false;
    const RestaurantSaveData* saved = player->GetRestaurantSaveData(currentRestaurantId);
    return saved && saved->GetLevelData(season, level) != nullptr;
}

void RestaurantManager::LoadStationUnlockLevel() {
    if (!currentRestaurantData) {
        engine::Log::Error("The unlock table was asked for with no restaurant loaded");
        return;
    }
    // Replaces the whole table. Infos handed out earlier stay alive through their shared pointers
    // but are no longer the table's entries.
    currentRestaurantData->stationUnlockInfos = UpgradableQueries::BuildUnlockTable(
        *currentRestaurantData, [this](const Text& key) { return PictureAtPlayerLevel(key); });
}

std::shared_ptr<Models::StationUnlockedInfo> RestaurantManager::GetUpgradeUnlockInfo(const Text& key) const {
    // With no restaurant loaded the upgradable is reported as open from the start, so callers
    // never receive null.
    if (!currentRestaurantData)
        return std::make_shared<Models::StationUnlockedInfo>(Models::StationUnlockedInfo{key, 0, 0, false});
    return UpgradableQueries::UnlockInfo(
        *currentRestaurantData, key,
        [this](std::int32_t season, std::int32_t level) { return HasNormalLevelRecord(season, level); });
}

std::vector<Models::Upgradable> RestaurantManager::GetUpgradablesDataOrdered() {
    if (!currentRestaurantData) return {};
    // The ordering reads unlock points from the table, so it is rebuilt first; a stale or absent
    // table would give other points.
    LoadStationUnlockLevel();
    return UpgradableQueries::Ordered(
        *currentRestaurantData,
        [this](std::int32_t season, std::int32_t level) { return HasNormalLevelRecord(season, level); });
}

std::int32_t RestaurantManager::GetRestaurantPrestigeDataForCurrentLevel(std::int32_t currentLevel) const {
    return UpgradableQueries::PrestigeGoal(Record(), currentLevel);
}

Models::PrestigeRewards RestaurantManager::GetRestaurantPrestigeRewardForCurrentLevel(
    std::int32_t currentLevel) const {
    return UpgradableQueries::PrestigeReward(Record(), currentLevel);
}

RecipeStepStack RestaurantManager::GetRecipeStep(const Text& recipeId) const {
    return RecipeStepWalk::DisplaySteps(Record(), recipeId,
                                        [this](const Text& key) { return PictureAtPlayerLevel(key); });
}

RecipeStepStack RestaurantManager::GetUpgradabablesStep(const Text& recipeId) const {
    return RecipeStepWalk::UpgradableSteps(Record(), recipeId,
                                           [this](const Text& key) { return PictureAtPlayerLevel(key); });
}

}  // namespace Brisolo::Managers
