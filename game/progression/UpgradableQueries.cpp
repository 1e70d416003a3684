/*
 * Works out unlock points from the recipes and applies them to the upgrade shop, next to clamped
 * lookups in the prestige tables. Building the table walks each recipe's steps and keeps the
 * earliest point per upgradable; looking up an info then reads that table, falls back to the
 * station's own values and decides the lock from the player's records. Ordering uses the same
 * lookup for each listed item. The table's infos are shared objects, so a lock refreshed by one
 * lookup is seen by everyone holding that info.
 */
#include "game/progression/UpgradableQueries.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Brisolo::Managers::UpgradableQueries {
namespace {

using Models::StationUnlockedInfo;
using Models::Text;

// The upgradable key a step of the upgradables walk stands for; absent when it names none.
Text KeyOf(const Models::RestaurantData& data, const RecipeSteps& step) {
    // Ingredients are found by name and status together, stations by name alone.
    if (step.isIngredient) {
        const Models::IngredientsModel ingredient =
            data.GetIngredientByIdAndStatus(step.ingredientName, step.ingredientStatus);
        return ingredient.IsValid() ? ingredient.upgradableId : Text{};
    }
    const Models::StationsModel station = data.GetStationByUpgradableId(step.stationName);
    return station.IsValid() ? station.upgradable : Text{};
}

// Season decides first and level only breaks a tie: season 1 level 9 comes before season 2 level
// 1.
bool Earlier(const Models::RecipesModel& recipe, const StationUnlockedInfo& info) {
    return recipe.recipeUnlockSeason < info.season ||
           (recipe.recipeUnlockSeason == info.season && recipe.recipeUnlockLevel < info.level);
}

// Entry `level` of a prestige table, clamped to its last; null (logged) when it cannot be read.
template <class T>
const T* ClampedEntry(const std::vector<T>& table, std::int32_t level, const char* what) {
    // The negative test must come before the cast below, where -1 would turn into a huge index and
    // be clamped to the last entry.
    if (table.empty() || level < 0) {
        engine::Log::Error("The restaurant's {} table has no entry for prestige level {}", what, level);
        return nullptr;
    }
    // With 6 entries, level 9 reads index 5. The pointer refers into the content's table, so
    // callers copy the value out at once.
    return &table[std::min<std::size_t>(static_cast<std::size_t>(level), table.size() - 1)];
}

}  // namespace

UnlockTable BuildUnlockTable(const Models::RestaurantData& data, const RecipeStepWalk::PictureOf& pictureOf) {
    UnlockTable table;
    for (const Models::RecipesModel& recipe : data.recipes) {
        const RecipeStepStack steps = RecipeStepWalk::UpgradableSteps(data, recipe.id, pictureOf);
        // From the top down; the result at the bottom is not a need of the recipe.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->isResult) continue;
            const Text key = KeyOf(data, *step);
            if (!key) continue;
            // The lookup inserts a null pointer for a new key, which is how the first recipe to
            // need it is recognised.
            auto& entry = table[*key];
            if (!entry) {
                entry = std::make_shared<StationUnlockedInfo>(
                    StationUnlockedInfo{key, recipe.recipeUnlockLevel, recipe.recipeUnlockSeason, false});
            } else if (Earlier(recipe, *entry)) {
                entry->season = recipe.recipeUnlockSeason;
                entry->level = recipe.recipeUnlockLevel;
            }
        }
    }
    return table;
}

std::shared_ptr<StationUnlockedInfo> UnlockInfo(const Models::RestaurantData& data, const Text& key,
                                                const HasLevelRecord& hasLevelRecord) {
    std::shared_ptr<StationUnlockedInfo> info;
    if (data.stationUnlockInfos && key) {
        auto found = data.stationUnlockInfos->find(*key);
        if (found != data.stationUnlockInfos->end()) info = found->second;
    }
    // Reached for upgradables that no recipe needs, or when no table was built. A key without a
    // valid station stays at (0, 0) and is therefore open.
    if (!info) {
        const Models::StationsModel station = data.GetStationByUpgradableId(key);
        info = std::make_shared<StationUnlockedInfo>(StationUnlockedInfo{key, 0, 0, false});
        if (station.IsValid()) {
            info->season = station.unlockSeason;
            info->level = station.unlockLevel;
        }
    }
    const bool fromStart = info->season == 0 && info->level == 0;
    // Unlock points count from 1 and records from 0, so a point at season 1 level 3 asks for the
    // record (0, 2).
    info->locked = !fromStart && !hasLevelRecord(info->season - 1, info->level - 1);
    return info;
}

std::vector<Models::Upgradable> Ordered(const Models::RestaurantData& data,
                                        const HasLevelRecord& hasLevelRecord) {
    std::vector<Models::Upgradable> list;
    for (const Models::Upgradable& upgradable : data.upgradables) {
        // A single level leaves nothing to upgrade to, so such items stay out of the shop list.
        if (upgradable.upgradeLevelInfos.size() < 2) continue;
        list.push_back(upgradable);
        // The info is set on the copy in the list, not on the content's own upgradable. It is
        // never null, which the sort below relies on.
        list.back().unlockInfo = UnlockInfo(data, upgradable.key, hasLevelRecord);
    }
    std::stable_sort(list.begin(), list.end(), [](const Models::Upgradable& a, const Models::Upgradable& b) {
        return std::pair(a.unlockInfo->season, a.unlockInfo->level) <
               std::pair(b.unlockInfo->season, b.unlockInfo->level);
    });
    return list;
}

std::int32_t PrestigeGoal(const Models::RestaurantData& data, std::int32_t level) {
    const std::int32_t* goal = ClampedEntry(data.prestigeValues, level, "prestige goal");
    return goal ? *goal : 0;
}

Models::PrestigeRewards PrestigeReward(const Models::RestaurantData& data, std::int32_t level) {
    const Models::PrestigeRewards* reward = ClampedEntry(data.prestigeRewads, level, "prestige reward");
    return reward ? *reward : Models::PrestigeRewards{};
}

GachaPrizeType UpgradableTypeToGachaPrizeType(Models::UpgradableType type) {
    switch (type) {
        case Models::UpgradableType::Station:
            return GachaPrizeType::Station;
        case Models::UpgradableType::Decoration:
            return GachaPrizeType::Decoration;
        case Models::UpgradableType::Ingredient:
        // Beverages have no prize kind of their own and count as ingredients.
        case Models::UpgradableType::Beverage:
            return GachaPrizeType::Ingredient;
    }
    // Reached only by a value outside the listed enumerators.
    return GachaPrizeType::Ingredient;
}

}  // namespace Brisolo::Managers::UpgradableQueries
