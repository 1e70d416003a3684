/*
 * Reads and writes one stored integer per restaurant, under a key built from its id.
 */
#include "game/progression/PrestigeRewardMarks.h"

#include "engine/storage/StoredSettings.h"

namespace Brisolo::Managers::PrestigeRewardMarks {

std::string Key(const std::string& restaurantId) {
    return "LastRewardedPrestigeLevel_" + restaurantId;
}

int LastRewarded(engine::StoredSettings& settings, const std::string& restaurantId, int currentLevel) {
    const std::string key = Key(restaurantId);
    // Stored at once to fix the starting point: a first call with level 2 makes a later call with
    // level 3 still return 2.
    if (!settings.HasKey(key)) settings.SetInt(key, currentLevel);
    return settings.GetInt(key, currentLevel);
}

void SetLastRewarded(engine::StoredSettings& settings, const std::string& restaurantId, int level) {
    settings.SetInt(Key(restaurantId), level);
}

}  // namespace Brisolo::Managers::PrestigeRewardMarks
