#pragma once
// The configuration entries of the restaurants on the map.
#include <string>

#include "game/frame/config/RestaurantMap.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers {

class PlayerManager;

// The configured restaurant with that id; an all-empty entry when none has it.
RestaurantMap RestaurantMapEntry(const std::string& restaurantId);
// A copy of the record of the restaurant that unlocks `entry` (created when missing); an empty record
// when the configuration does not know that restaurant, so none is put in the save for it.
RestaurantSaveData PreviousRestaurantRecord(PlayerManager& player, const RestaurantMap& entry);

}  // namespace Brisolo::Managers
