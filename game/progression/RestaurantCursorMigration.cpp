/*
 * Rewrites the cursors and star count inside the given profile and leaves saving to the caller.
 */
#include "game/progression/RestaurantCursorMigration.h"

namespace Brisolo::Managers {

void MigrateRestaurantCursors(PlayerData& player) {
    player.useNewRestaurantUX = true;
    // Without restaurant records the star count stays as it was; only the flag set above changes.
    if (!player.restaurantSaveDataDictionary || player.restaurantSaveDataDictionary->empty()) return;
    int stars = 0;
    for (auto& [id, restaurant] : *player.restaurantSaveDataDictionary) {
        if (!restaurant.levelSaveDatas) continue;
        stars += static_cast<int>(restaurant.levelSaveDatas->size());
        const auto [season, level] = restaurant.GetLastSeasonAndLevel();
        restaurant.currentSeason = season;
        restaurant.currentLevel = level;
    }
    player.playerStars = stars;
}

}  // namespace Brisolo::Managers
