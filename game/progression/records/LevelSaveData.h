#pragma once
// The result of one played level, as the restaurant's record keeps it.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct LevelSaveData {
    std::int32_t coins = 0;   // rounded down
    std::int32_t season = 0;  // from 0
    std::int32_t level = 0;   // within the season, from 0
    bool completed = false;   // won
    std::int32_t stars = 0;   // 0 to 3
    bool gotReward = false;   // set only by the import of an older save; kept by a merge
    bool servedAllClients = false;
    std::int32_t clientServed = 0;
    std::int32_t totalClients = 0;
    bool hasCompletedUpgradeTutorial = false;  // saved, never set
    bool throwAwayFood = false;
    bool burnedFood = false;
    bool hasClientBadHumor = false;
    std::int32_t greatService = 0;  // customers served at top mood
};
ENGINE_JSON_RECORD(LevelSaveData, coins, season, level, completed, stars, gotReward, servedAllClients,
                   clientServed, totalClients, hasCompletedUpgradeTutorial, throwAwayFood, burnedFood,
                   hasClientBadHumor, greatService)

}  // namespace Brisolo::Managers
