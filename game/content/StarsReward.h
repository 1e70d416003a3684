#pragma once
// A star reward of a level ("kCreditSoftCurrency", "kCreditHardCurrency" or "kCreditTrials"); authored only.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct StarsReward {
    Text rewardType;
    std::int32_t amount = 0;
};
ENGINE_JSON_RECORD(StarsReward, rewardType, amount)

}  // namespace Brisolo::Models
