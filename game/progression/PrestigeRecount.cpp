/*
 * Totals the points a restaurant's saved upgrades earned, then counts how many prestige
 * requirements that total reaches and what is left over. Both records are only read, so applying
 * the result is up to the caller.
 */
#include "game/progression/PrestigeRecount.h"

#include <algorithm>

namespace Brisolo::Managers {

std::optional<PrestigeRecount> RecountPrestige(const Models::RestaurantData& data,
                                               const RestaurantSaveData& record) {
    if (!record.upgradeSaveData) return std::nullopt;
    PrestigeRecount recount;
    for (const UpgradeSaveData& saved : *record.upgradeSaveData) {
        auto upgradable =
            std::find_if(data.upgradables.begin(), data.upgradables.end(),
                         [&](const Models::Upgradable& candidate) { return candidate.key == saved.key; });
        if (upgradable == data.upgradables.end()) continue;
        const auto& infos = upgradable->upgradeLevelInfos;
        if (saved.level < 0 || static_cast<std::size_t>(saved.level) >= infos.size()) continue;
        // An upgrade saved at level 2 adds the points of infos 0 and 1.
        for (int level = 0; level < saved.level; ++level)
            recount.points += infos[static_cast<std::size_t>(level)].xpReward;
    }
    int spent = 0;
    for (const std::int32_t requirement : data.prestigeValues) {
        // Each requirement is compared with the full total: 35 points reach 10, 20 and 30, giving
        // level 3, and the leftover is held at 0.
        if (requirement > recount.points) continue;
        ++recount.level;
        spent += requirement;
    }
    recount.remaining = recount.level >= 1 ? std::max(0, recount.points - spent) : recount.points;
    return recount;
}

}  // namespace Brisolo::Managers
