#pragma once
// The settings asset "GameVersionData": the version the settings screen shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct GameVersionData {
    std::string iosVersion;
    std::string androidVersion;
    std::int32_t localVersion = 0;

    // androidVersion, a point, and localVersion in decimal padded on the left with "0" to three digits.
    std::string VersionName() const;
};
ENGINE_JSON_RECORD(GameVersionData, iosVersion, androidVersion, localVersion)

}  // namespace Brisolo
