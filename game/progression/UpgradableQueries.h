#pragma once
// When each upgradable of a restaurant unlocks, the upgrade shop's order, the prestige tables and
// the prize-machine kind of an upgradable. Seasons and levels of unlock points count from 1; (0, 0)
// means from the start.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/content/RestaurantData.h"
#include "game/progression/RecipeStepWalk.h"
#include "game/progression/records/GachaPrizeType.h"

namespace Brisolo::Managers::UpgradableQueries {

using UnlockTable = std::map<std::string, std::shared_ptr<Models::StationUnlockedInfo>>;
// Whether the player has a normal-mode record of (season, level), counted from 0.
using HasLevelRecord = std::function<bool(std::int32_t season, std::int32_t level)>;

// For each upgradable the recipes need, the earliest unlock point of those recipes.
UnlockTable BuildUnlockTable(const Models::RestaurantData& data, const RecipeStepWalk::PictureOf& pictureOf);
// The table's entry (shared, its locked flag set again), or a new info from the station of that
// upgradable; locked until the level at the unlock point has a record.
std::shared_ptr<Models::StationUnlockedInfo> UnlockInfo(const Models::RestaurantData& data,
                                                        const Models::Text& key,
                                                        const HasLevelRecord& hasLevelRecord);
// The upgradables with at least two levels, with their unlock info, by unlock point; equal points
// keep content order. Uses the table as it stands.
std::vector<Models::Upgradable> Ordered(const Models::RestaurantData& data,
                                        const HasLevelRecord& hasLevelRecord);

// Points needed to leave prestige level `level` (from 0); the last entry from the table's end on.
// A negative level or an empty table is logged and answers 0.
std::int32_t PrestigeGoal(const Models::RestaurantData& data, std::int32_t level);
// The reward of prestige level `level`, clamped the same way; the empty reward on error.
Models::PrestigeRewards PrestigeReward(const Models::RestaurantData& data, std::int32_t level);

GachaPrizeType UpgradableTypeToGachaPrizeType(Models::UpgradableType type);

}  // namespace Brisolo::Managers::UpgradableQueries
