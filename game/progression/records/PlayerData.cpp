/*
 * Moves the profile between its working form and its saved form. PrepareSaveData must run before
 * the record is written, or the list and refill text would be stale; LoadSaveData must run after
 * reading, before the map is used.
 */
#include "game/progression/records/PlayerData.h"

#include "engine/core/Log.h"
#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers {

void PlayerData::PrepareSaveData() {
    std::vector<RestaurantSaveData> restaurants;
    if (restaurantSaveDataDictionary) {
        restaurants.reserve(restaurantSaveDataDictionary->size());
        for (const auto& [id, restaurant] : *restaurantSaveDataDictionary) restaurants.push_back(restaurant);
    }
    // The list is replaced whole, and a missing map gives an empty list.
    restaurantSaveDataList = std::move(restaurants);
    tempTime = JsonDateTime::ToText(energyRefillTime);
}

void PlayerData::LoadSaveData() {
    // Read once so that both dates fall back to the same moment.
    const engine::DateTime now = SaveClock().Now();
    energyRefillTime = JsonDateTime::FromText(tempTime).value_or(now);
    energyFreeTimeDate = JsonDateTime::FromText(energyFreeTime).value_or(now);

    RestaurantRecords restaurants;
    if (restaurantSaveDataList) {
        for (const RestaurantSaveData& restaurant : *restaurantSaveDataList) {
            // Records without an id share the empty key, so only the last of them survives.
            const std::string id = restaurant.restaurantId.value_or("");
            // Ids are unique in any file this game wrote; of two, the later one is kept in the first's place.
            if (!restaurants.insert_or_assign(id, restaurant).second)
                engine::Log::Warning("Saved restaurant \"{}\" appears twice; the later record is kept", id);
        }
    }
    restaurantSaveDataDictionary = std::move(restaurants);
}

}  // namespace Brisolo::Managers
