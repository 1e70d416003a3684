#pragma once
// What the restaurant reward bar shows: the levels counted so far against the next tier's target, the
// tier number shown (from 1) and the content's number of seasons.
#include <cstdint>

namespace Brisolo::Managers {

struct RestaurantRewards {
    std::int32_t rewardLevel = 0;
    std::int32_t target = 0;
    std::int32_t tier = 0;
    std::int32_t seasons = 0;

    bool operator==(const RestaurantRewards&) const = default;
};

}  // namespace Brisolo::Managers
