/*
 * Computes how full the reward bar is.
 */
#include "game/progression/RestaurantRewards.h"

#include <algorithm>

namespace Brisolo::Managers {

float RestaurantRewards::Fill() const {
    const std::int32_t length = target - previousTarget;
    // A tier without length shows as full, which also avoids dividing by zero.
    if (length <= 0) return 1;
    // With targets 10 and 25, level 16 gives 6 / 15 = 0.4.
    return std::clamp(static_cast<float>(rewardLevel - previousTarget) / static_cast<float>(length), 0.0f,
                      1.0f);
}

}  // namespace Brisolo::Managers
