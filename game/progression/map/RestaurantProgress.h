#pragma once
// The restaurant overview's figures: completion shares as whole percents and the secret-ingredient
// countdown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/content/Upgradable.h"
#include "game/frame/config/RestaurantMap.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers {

// Stars won of the most that can be won, rounded half to even; 0 when nothing can be won.
int StarPercent(std::int64_t won, std::int64_t possible);
// done * 100 / total, truncated; 0 when the total is 0.
int WholePercent(std::int64_t done, std::int64_t total);

struct RestaurantProgress {
    int stars = 0;
    int upgrades = 0;
    int served = 0;
    float Bar() const { return static_cast<float>(stars + upgrades + served) / 300.0f; }
};
// `stars` is the restaurant's normal-mode star total; `levelCount` the content's levels.
RestaurantProgress ProgressOf(const RestaurantMap& entry, std::int64_t stars,
                              const std::vector<Models::Upgradable>& upgradables, std::int64_t levelCount,
                              const RestaurantSaveData& record);

// "hh:mm:ss" of what is left; days are not shown, a negative span reads "00:00:00".
std::string CountdownText(engine::TimeSpan left);

}  // namespace Brisolo::Managers
