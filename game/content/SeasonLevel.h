#pragma once
// One level: its customers in arrival order, time, patience modifier, star tiers and star rewards,
// in normal and hard mode.
#include <cstdint>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/CustomerOrder.h"
#include "game/content/StarsReward.h"
#include "game/content/StarsTier.h"

namespace Brisolo::Models {

struct SeasonLevel {
    std::vector<CustomerOrder> customerOrder;
    std::int32_t stageTimeNormalMode = 0;  // the level time less 30 s
    std::int32_t patienceModifierNormalMode = 0;
    StarsTier starTierNormalMode;
    std::vector<StarsReward> starRewardNormalMode;
    std::int32_t stageTimeHardMode = 0;
    std::int32_t patienceModifierHardMode = 0;
    StarsTier starTierHardMode;
    std::vector<StarsReward> starRewardHardMode;

    // Play time in seconds; hard mode plays the normal time too.
    std::int32_t GetStageTime() const { return stageTimeNormalMode + 30; }
};
ENGINE_JSON_RECORD(SeasonLevel, customerOrder, stageTimeNormalMode, patienceModifierNormalMode,
                   starTierNormalMode, starRewardNormalMode, stageTimeHardMode, patienceModifierHardMode,
                   starTierHardMode, starRewardHardMode)

}  // namespace Brisolo::Models
