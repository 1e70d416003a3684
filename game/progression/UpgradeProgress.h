#pragma once
// The rules of timed upgrades on one restaurant record: when an upgrade falls due, what a finished
// upgrade gives (the item's next level and the restaurant's prestige points), and the move of due
// upgrades to the completed list. Nothing here saves.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers::UpgradeProgress {

// From this prestige level on a restaurant earns no more points.
inline constexpr std::int32_t kMaxPrestigeLevel = 6;

// Points needed to leave a prestige level; 0 or less when the content has no table.
using PrestigeGoalOf = std::function<std::int32_t(std::int32_t prestigeLevel)>;

// The end time has come. An end time that cannot be read counts as due, so a paid upgrade is never
// stuck (the reader logs the damaged text).
bool IsDue(const UpgradeInProgresData& entry, engine::DateTime now);

// The item rises to the entry's level + 1 and, below the top prestige level, the restaurant earns the
// entry's points; at most one prestige level per call (a surplus waits for the next upgrade). Answers
// whether a prestige level was reached.
bool GiveRewards(RestaurantSaveData& record, const UpgradeInProgresData& entry, const PrestigeGoalOf& goalOf);

struct DueResult {
    std::vector<UpgradeInProgresData> completed;  // in their in-progress order
    int prestigeLevelsReached = 0;
};

// Gives every due entry its rewards and moves it, in order, to the completed list.
DueResult CompleteDue(RestaurantSaveData& record, engine::DateTime now, const PrestigeGoalOf& goalOf);

// Moves the first entry with `key` to the completed list; false when there is none.
bool MoveToCompleted(RestaurantSaveData& record, const std::string& key);

// The first running entry with `key`, or null.
const UpgradeInProgresData* FindInProgress(const RestaurantSaveData& record, const std::string& key);

}  // namespace Brisolo::Managers::UpgradeProgress
