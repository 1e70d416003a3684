#include "game/frame/config/GameVersionData.h"

#include "game/content/RecordLoad.h"

namespace Brisolo {

std::string GameVersionData::VersionName() const {
    std::string build = std::to_string(localVersion);
    if (build.size() < 3) build.insert(0, 3 - build.size(), '0');
    return androidVersion + "." + build;
}

engine::Result<std::shared_ptr<GameVersionData>> LoadGameVersionData(const engine::Json& json,
                                                                     std::string_view source) {
    return LoadRecord<GameVersionData>(json, source);
}

}  // namespace Brisolo
