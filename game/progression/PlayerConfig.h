#pragma once
// The profile's tuning asset: energy, starting wallet, the continue price, the experience table and
// the level-up reward. The member defaults are the values of a newly created asset; the shipped
// values are authored in "config/PlayerConfig". A few members are authored but not read by the game.
#include <cstdint>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct PlayerConfig {
    std::int32_t initialConfigEnergy = 50;     // a new profile's energy, and the energy maximum
    std::int32_t energyPlayValue = 10;         // one play, one timed refill, a won level's refund
    std::int32_t energyDidableLevelCount = 5;  // not read
    std::int32_t energyRefilTime = 120;        // seconds of one refill period
    std::int32_t initialConfigSC = 200;
    std::int32_t initialConfigHC = 5;
    std::int32_t tryAgainHC = 10;                                         // gems to continue a lost level
    std::vector<std::int32_t> levelExperience = {42, 58, 190, 310, 468};  // to leave each player level
    std::int32_t maxLevel = 50;                                           // not read
    float experienceFactor = 1.1f;                                        // not read
    float scRewardBase = 100;                                             // not read
    float scRewardIncrease = 10;
    float scRewardIncreaseInterval = 1;
    float scRewardCap = 600;
    float hcRewardBase = 2;  // not read
    float hcRewardIncrease = 1;
    float hcRewardIncreaseInterval = 3;
    float hcRewardCap = 20;
};
ENGINE_JSON_RECORD(PlayerConfig, initialConfigEnergy, energyPlayValue, energyDidableLevelCount,
                   energyRefilTime, initialConfigSC, initialConfigHC, tryAgainHC, levelExperience, maxLevel,
                   experienceFactor, scRewardBase, scRewardIncrease, scRewardIncreaseInterval, scRewardCap,
                   hcRewardBase, hcRewardIncrease, hcRewardIncreaseInterval, hcRewardCap)

}  // namespace Brisolo::Models
