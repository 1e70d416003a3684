#pragma once
// Whether a locked restaurant may be unlocked, read from the record of the restaurant that unlocks it,
// and what its map building shows. The unlock screen also accepts a previous restaurant already in its
// second season; the building and the map's own offer count the level records alone.
#include <cstdint>

#include "game/frame/config/RestaurantMap.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers {

// Normal-mode level records held; 0 without a list.
std::int64_t RecordedLevels(const RestaurantSaveData& record);

// The levels requirement of the unlock screen.
bool LevelsRequirementMet(const RestaurantMap& entry, const RestaurantSaveData& previous);
bool PrestigeRequirementMet(const RestaurantMap& entry, const RestaurantSaveData& previous);
// Both requirements of the unlock screen.
bool CanUnlock(const RestaurantMap& entry, const RestaurantSaveData& previous);

// What stands over a building: a padlock, a check mark when it can be unlocked, or its stars.
enum class BuildingBadge { Padlock, Check, Stars };
BuildingBadge BuildingBadgeOf(const RestaurantMap& entry, const RestaurantSaveData& own,
                              const RestaurantSaveData& previous);

// Prestige stars shown over an open building, and whether the highest-prestige frame shows.
struct PrestigeStars {
    int shown = 0;
    bool maxPrestige = false;
};
PrestigeStars PrestigeStarsOf(std::int32_t prestigeLevel, std::int32_t playerLevel, int starObjects);

}  // namespace Brisolo::Managers
