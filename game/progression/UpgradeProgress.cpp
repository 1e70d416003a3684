/*
 * Moves timed upgrades from a record's in-progress list to its completed list and applies what
 * they earn. The batch path selects due entries, takes them out of the running list and then
 * rewards them one by one, so a prestige level gained from one entry sets the goal for the next.
 * The single move by key gives no rewards, so its caller must see to them separately. Changes stay
 * in the record passed in until the caller saves it.
 */
#include "game/progression/UpgradeProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers::UpgradeProgress {

bool IsDue(const UpgradeInProgresData& entry, engine::DateTime now) {
    const std::optional<engine::DateTime> end = JsonDateTime::FromText(entry.upgradeTime);
    if (!end) {
        engine::Log::Error("Upgrade \"{}\" has no readable end time; it is finished now", entry.key);
        return true;
    }
    // An end time exactly equal to now already counts as due.
    return (*end - now).TotalSeconds() <= 0;
}

bool GiveRewards(RestaurantSaveData& record, const UpgradeInProgresData& entry,
                 const PrestigeGoalOf& goalOf) {
    // Done before the prestige cap is tested, so items keep rising in a restaurant that earns no
    // more points.
    record.SetUpgradeData(entry.key, entry.level + 1);
    if (record.prestigeLevel >= kMaxPrestigeLevel) return false;
    record.currentLevelPrestigePoints += entry.xpReward;
    record.prestigePoints += entry.xpReward;
    const std::int32_t need = goalOf ? goalOf(record.prestigeLevel) : 0;
    // Without a table every upgrade would be a level; the points wait for content that has one.
    if (need <= 0 || record.currentLevelPrestigePoints < need) return false;
    // With 80 points, a reward of 50 and a goal of 100, the level is reached and 30 points carry
    // over. The running total in prestigePoints grows by the full 50 and is not reduced.
    record.currentLevelPrestigePoints = std::max(0, record.currentLevelPrestigePoints - need);
    record.prestigeLevel += 1;
    return true;
}

DueResult CompleteDue(RestaurantSaveData& record, engine::DateTime now, const PrestigeGoalOf& goalOf) {
    DueResult result;
    if (!record.upgradeInProgressData) return result;
    auto& running = *record.upgradeInProgressData;
    // Entries still running move to the front and due ones to the back, both in their old order: A
    // due, B running, C due becomes B, A, C.
    auto firstDue =
        std::stable_partition(running.begin(), running.end(),
                              [&](const UpgradeInProgresData& entry) { return !IsDue(entry, now); });
    // The due entries are copied out before the erase, which destroys the originals.
    result.completed.assign(firstDue, running.end());
    running.erase(firstDue, running.end());
    auto& completed =
        record.upgradeCompletedData ? *record.upgradeCompletedData : record.upgradeCompletedData.emplace();
    for (const UpgradeInProgresData& entry : result.completed) {
        if (GiveRewards(record, entry, goalOf)) ++result.prestigeLevelsReached;
        completed.push_back(entry);
    }
    return result;
}

bool MoveToCompleted(RestaurantSaveData& record, const std::string& key) {
    if (!record.upgradeInProgressData) return false;
    auto& running = *record.upgradeInProgressData;
    auto it = std::find_if(running.begin(), running.end(),
                           [&](const UpgradeInProgresData& entry) { return entry.key == key; });
    if (it == running.end()) return false;
    auto& completed =
        record.upgradeCompletedData ? *record.upgradeCompletedData : record.upgradeCompletedData.emplace();
    // The entry is moved out before its emptied slot is erased; the other way round the iterator
    // would be invalid.
    completed.push_back(std::move(*it));
    running.erase(it);
    return true;
}

const UpgradeInProgresData* FindInProgress(const RestaurantSaveData& record, const std::string& key) {
    if (!record.upgradeInProgressData) return nullptr;
    const auto& running = *record.upgradeInProgressData;
    auto it = std::find_if(running.begin(), running.end(),
                           [&](const UpgradeInProgresData& entry) { return entry.key == key; });
    // The pointer refers into the running list, so it must not be kept across a change to that
    // list.
    return it == running.end() ? nullptr : &*it;
}

}  // namespace Brisolo::Managers::UpgradeProgress
