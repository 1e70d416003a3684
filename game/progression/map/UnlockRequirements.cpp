/*
 * Pure comparisons between a restaurant's map entry and saved records, with nothing stored between
 * calls. CanUnlock joins the two requirement checks, while BuildingBadgeOf makes its own stricter
 * comparison.
 */
#include "game/progression/map/UnlockRequirements.h"

#include <algorithm>

namespace Brisolo::Managers {

namespace {
constexpr std::int32_t kHighestPrestigeShownAsStars = 5;
}

std::int64_t RecordedLevels(const RestaurantSaveData& record) {
    return record.levelSaveDatas ? static_cast<std::int64_t>(record.levelSaveDatas->size()) : 0;
}

// With levelsPerSeason 40, a record of 12 levels fails in season 0 but passes once currentSeason
// is 1.
bool LevelsRequirementMet(const RestaurantMap& entry, const RestaurantSaveData& previous) {
    return RecordedLevels(previous) >= entry.levelsPerSeason || previous.currentSeason > 0;
}

bool PrestigeRequirementMet(const RestaurantMap& entry, const RestaurantSaveData& previous) {
    return previous.prestigeLevel >= entry.prestigeToUnlock;
}

bool CanUnlock(const RestaurantMap& entry, const RestaurantSaveData& previous) {
    return LevelsRequirementMet(entry, previous) && PrestigeRequirementMet(entry, previous);
}

BuildingBadge BuildingBadgeOf(const RestaurantMap& entry, const RestaurantSaveData& own,
                              const RestaurantSaveData& previous) {
    // An entry without unlock info gets stars even if its own record is not marked unlocked.
    if (!entry.restaurantUnlockInfo || own.unlocked) return BuildingBadge::Stars;
    const bool ready =
        previous.prestigeLevel >= entry.prestigeToUnlock && RecordedLevels(previous) >= entry.levelsPerSeason;
    return ready ? BuildingBadge::Check : BuildingBadge::Padlock;
}

// With five star objects, prestige 3 shows three stars, or none at player level 0; prestige 6
// shows all five plus the frame at any player level. starObjects must not be negative, since
// std::clamp needs ordered bounds.
PrestigeStars PrestigeStarsOf(std::int32_t prestigeLevel, std::int32_t playerLevel, int starObjects) {
    PrestigeStars stars;
    if (playerLevel > 0) stars.shown = std::clamp(prestigeLevel, 0, starObjects);
    if (prestigeLevel > kHighestPrestigeShownAsStars) {
        stars.maxPrestige = true;
        stars.shown = starObjects;
    }
    return stars;
}

}  // namespace Brisolo::Managers
