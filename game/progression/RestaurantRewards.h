#pragma once
// What the restaurant reward bar shows: the levels counted so far against the next tier's target, the
// tier number shown (from 1), the content's number of seasons, and the target of the tier before
// (0 for the first), where the bar of this tier starts.
#include <cstdint>

namespace Brisolo::Managers {

struct RestaurantRewards {
    std::int32_t rewardLevel = 0;
    std::int32_t target = 0;
    std::int32_t tier = 0;
    std::int32_t seasons = 0;
    std::int32_t previousTarget = 0;

    // How full this tier's bar is, 0 to 1: its own levels reached against its own levels, since tiers
    // need not all be the same length.
    float Fill() const;

    bool operator==(const RestaurantRewards&) const = default;
};

}  // namespace Brisolo::Managers
