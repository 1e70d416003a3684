/*
 * Formats the version text for display from two of the record's fields; iosVersion takes no part.
 */
#include "game/frame/config/GameVersionData.h"

namespace Brisolo {

std::string GameVersionData::VersionName() const {
    std::string build = std::to_string(localVersion);
    // 7 becomes "007" and 1234 stays whole; without the test, the unsigned 3 - size() would wrap
    // around for longer numbers.
    if (build.size() < 3) build.insert(0, 3 - build.size(), '0');
    return androidVersion + "." + build;
}

}  // namespace Brisolo
