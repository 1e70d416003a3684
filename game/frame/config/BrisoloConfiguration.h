#pragma once
// The settings asset of the game's flow: the scenes of the flow (asset keys of scene files) and the
// restaurants in the order the unlock check walks them.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/frame/config/RestaurantMap.h"

namespace Brisolo {

struct BrisoloConfiguration {
    std::string MapScene;
    std::string LaunchScene;
    std::string GameplayScene;
    std::string LoadingScene;
    std::vector<RestaurantMap> restaurants;
};
ENGINE_JSON_RECORD(BrisoloConfiguration, MapScene, LaunchScene, GameplayScene, LoadingScene, restaurants)

}  // namespace Brisolo
