/*
 * Keeps one entry per level and season in a result list: StoreLevelResult looks for the stored
 * entry, merges it into the new result and puts that in its place.
 */
#include "game/progression/LevelResultStore.h"

#include <algorithm>
#include <utility>

namespace Brisolo::Managers {
namespace {

// A replayed level keeps the best of both results; everything else comes from the new one.
void MergeInto(LevelSaveData& newer, const LevelSaveData& stored) {
    // Each field is merged by itself, so a replay with 2 stars and 12 clients over a stored 3 and
    // 10 gives 3 and 12.
    newer.stars = std::max(newer.stars, stored.stars);
    newer.gotReward = newer.gotReward || stored.gotReward;
    newer.servedAllClients = newer.servedAllClients || stored.servedAllClients;
    newer.completed = newer.completed || stored.completed;
    newer.clientServed = std::max(newer.clientServed, stored.clientServed);
}

}  // namespace

void StoreLevelResult(std::vector<LevelSaveData>& list, LevelSaveData result) {
    auto same = std::find_if(list.begin(), list.end(), [&](const LevelSaveData& stored) {
        return stored.level == result.level && stored.season == result.season;
    });
    if (same == list.end()) {
        list.push_back(std::move(result));
        return;
    }
    // The merge must come before the assignment, which overwrites the stored values it reads. The
    // entry keeps its position in the list.
    MergeInto(result, *same);
    *same = std::move(result);
}

}  // namespace Brisolo::Managers
