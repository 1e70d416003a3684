/*
 * Turns save records and content counts into the overview's percents and formats the countdown.
 * The functions keep no state; ProgressOf gathers the totals and leaves rounding and empty totals
 * to the two percent helpers.
 */
#include "game/progression/map/RestaurantProgress.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Brisolo::Managers {

// Under the default rounding mode 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
int StarPercent(std::int64_t won, std::int64_t possible) {
    if (possible <= 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(won) / static_cast<double>(possible) * 100.0));
}

// Multiplying first keeps the fraction: 2 of 3 is 200 / 3 = 66, where dividing first would give 0.
int WholePercent(std::int64_t done, std::int64_t total) {
    if (total <= 0) return 0;
    return static_cast<int>(done * 100 / total);
}

RestaurantProgress ProgressOf(const RestaurantMap& entry, std::int64_t stars,
                              const std::vector<Models::Upgradable>& upgradables, std::int64_t levelCount,
                              const RestaurantSaveData& record) {
    RestaurantProgress progress;
    progress.stars = StarPercent(stars, std::int64_t{entry.seasons} * entry.levelsPerSeason * 3);
    std::int64_t toBuy = 0;
    for (const Models::Upgradable& upgradable : upgradables) {
        const auto entries = static_cast<std::int64_t>(upgradable.upgradeLevelInfos.size());
        // The first entry is not a purchase, so three entries mean two steps to buy. An empty list
        // is skipped, as it would otherwise take 1 off the total.
        if (entries > 0) toBuy += entries - 1;
    }
    std::int64_t bought = 0;
    if (record.upgradeSaveData)
        for (const UpgradeSaveData& upgrade : *record.upgradeSaveData) bought += upgrade.level;
    progress.upgrades = WholePercent(bought, toBuy);
    std::int64_t servedAll = 0;
    if (record.levelSaveDatas)
        for (const LevelSaveData& level : *record.levelSaveDatas) servedAll += level.servedAllClients ? 1 : 0;
    progress.served = WholePercent(servedAll, levelCount);
    return progress;
}

std::string CountdownText(engine::TimeSpan left) {
    if (left.Ticks() < 0) return "00:00:00";
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace Brisolo::Managers
