#pragma once
// The ad-mediation settings the game is built with (authored in config/AdMediationSettings): the
// application key the client starts with and the ad network named in the impression events.
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct AdMediationSettings {
    std::string appKey;
    std::string adNetworkName;
};
ENGINE_JSON_RECORD(AdMediationSettings, appKey, adNetworkName)

}  // namespace Brisolo::Managers
