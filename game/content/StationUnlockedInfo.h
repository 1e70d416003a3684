#pragma once
// When a station or upgradable unlocks (season and level from 1; both 0 when nothing restricts it)
// and whether the player has yet to reach that point. Built at run time, never authored.
#include <cstdint>

#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct StationUnlockedInfo {
    Text upgradeKey;
    std::int32_t level = 0;
    std::int32_t season = 0;
    bool locked = false;
};

}  // namespace Brisolo::Models
