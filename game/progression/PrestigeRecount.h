#pragma once
// The one-time recount of a restaurant's prestige from its saved upgrade levels, for profiles that
// earned upgrades before prestige points existed.
#include <optional>

#include "game/content/RestaurantData.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers {

struct PrestigeRecount {
    int level = 0;      // prestige levels whose requirement the points reach
    int points = 0;     // every point the saved upgrades earned
    int remaining = 0;  // points beyond the reached requirements (all of them at level 0)
};

// Each saved upgrade earns the prestige of the levels it went through; an upgrade saved at or past
// its upgradable's last level info earns nothing. None when the record has no upgrade list.
std::optional<PrestigeRecount> RecountPrestige(const Models::RestaurantData& data,
                                               const RestaurantSaveData& record);

}  // namespace Brisolo::Managers
