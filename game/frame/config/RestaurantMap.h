#pragma once
// One restaurant's entry in the configuration: what the map, the level selection and the unlock rules
// need of it. A value: screens get copies, and changing a copy never reaches the configuration.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/frame/config/BaloonPosition.h"
#include "game/frame/config/RestaurantTutorialSkipRules.h"
#include "game/frame/config/RestaurantUnlockInfo.h"
#include "game/frame/config/Vector3Record.h"

namespace Brisolo {

struct RestaurantMap {
    std::string restaurantId;  // the id of its content record and of its saved record
    bool startLocked = false;  // authored only
    std::optional<std::string> restaurantMapObjectReference;  // authored only
    std::int32_t seasons = 0;
    std::int32_t levelsPerSeason = 0;
    std::optional<RestaurantUnlockInfo> restaurantUnlockInfo;  // absent: the building is never lockable
    RestaurantTutorialSkipRules restaurantTutorialSkipRules;
    std::string restaurantNamelocalekey;
    std::string restaurantDescriptionlocalekey;
    BaloonPosition baloonPosition = BaloonPosition::TopLeft;
    Vector3Record restaurantXPositionOnScene;
    std::string restaurantToUnlock;  // the restaurant whose progress unlocks this one
    std::int32_t prestigeToUnlock = 0;
    std::int32_t stagesFinishedToUnlock = 0;  // the number the unlock screen's text shows
};
ENGINE_JSON_RECORD(RestaurantMap, restaurantId, startLocked, restaurantMapObjectReference, seasons,
                   levelsPerSeason, restaurantUnlockInfo, restaurantTutorialSkipRules,
                   restaurantNamelocalekey, restaurantDescriptionlocalekey, baloonPosition,
                   restaurantXPositionOnScene, restaurantToUnlock, prestigeToUnlock, stagesFinishedToUnlock)

}  // namespace Brisolo
