#pragma once
// A restaurant's id, name key and configuration texts. A shared record. Besides the id and the name,
// the running game reads none of these; they are the keys of the configuration import script.
#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct RestaurantConfig {
    Text restaurantId;
    Text name;  // localization key
    Text soundGroup;
    Text bgmSound;
    Text decorationUpgradable;
    Text baseObjectsUpgradable;
    Text customerChairUpgradable;
    Text descriptionLocked;
    Text descriptionUnlocked;
    Text unlockSCPrice;
    Text unlockHCPrice;
    Text unlockPlayerLevel;
};
ENGINE_JSON_RECORD(RestaurantConfig, restaurantId, name, soundGroup, bgmSound, decorationUpgradable,
                   baseObjectsUpgradable, customerChairUpgradable, descriptionLocked, descriptionUnlocked,
                   unlockSCPrice, unlockHCPrice, unlockPlayerLevel)

}  // namespace Brisolo::Models
