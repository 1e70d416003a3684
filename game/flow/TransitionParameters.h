#pragma once
// The current run as the game flow keeps it: the restaurant being played and the figures of the
// level that ended last. Readers get copies.
#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo {

struct TransitionParameters {
    std::string currentRestaurantId;
    bool isHardMode = false;  // never set: every reader uses the normal-mode values
    std::int32_t stars = 0;
    std::int32_t coins = 0;  // rounded down
    std::int32_t xp = 0;     // rounded to the nearest, halves to even
    std::int32_t custommerServerd = 0;
    std::vector<PowerUpData> powerUpDatas;  // nothing fills it
};

}  // namespace Brisolo
