#pragma once
// The picture of a restaurant, by restaurant id (the hub and the map's unlock screen show them).
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::UI {

struct RestaurantImages {
    std::string restaurantName;   // a restaurant id
    std::string restarantSprite;  // catalog address
};
ENGINE_JSON_RECORD(RestaurantImages, restaurantName, restarantSprite)

}  // namespace Brisolo::UI
