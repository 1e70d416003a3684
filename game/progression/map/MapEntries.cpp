/*
 * Looks up a restaurant's configuration and the save record of the restaurant that unlocks it.
 * Both functions return copies, so callers may change the result without touching the
 * configuration or the save.
 */
#include "game/progression/map/MapEntries.h"

#include "engine/core/Log.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantIds.h"

namespace Brisolo::Managers {

// Linear search; if two entries share an id, the first one wins.
RestaurantMap RestaurantMapEntry(const std::string& restaurantId) {
    for (const RestaurantMap& entry : GameConfiguration::Get().restaurants)
        if (entry.restaurantId == restaurantId) return entry;
    return RestaurantMap{};
}

RestaurantSaveData PreviousRestaurantRecord(PlayerManager& player, const RestaurantMap& entry) {
    if (!RestaurantIds::IsKnown(entry.restaurantToUnlock)) {
        engine::Log::Warning("Restaurant \"{}\" names no configured restaurant to unlock it (\"{}\")",
                             entry.restaurantId, entry.restaurantToUnlock);
        return {};
    }
    const RestaurantSaveData* record = player.GetRestaurantSaveData(entry.restaurantToUnlock);
    return record ? *record : RestaurantSaveData{};
}

}  // namespace Brisolo::Managers
