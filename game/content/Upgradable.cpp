/*
 * Finds the picture name for an upgradable's top level.
 */
#include "game/content/Upgradable.h"

#include <algorithm>

#include "game/content/ContentIndexOutOfRange.h"

namespace Brisolo::Models {

Text Upgradable::GetLastLevelImageName() const {
    if (upgradeLevelInfos.empty()) return Text{""};
    // A negative maxLevel is read as entry 0.
    return ContentAt(upgradeLevelInfos, std::max(0, maxLevel), "upgrade level").upgradableImageName;
}

}  // namespace Brisolo::Models
