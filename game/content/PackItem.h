#pragma once
// One reward entry: what is granted and how much.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/content/RewardType.h"

namespace Brisolo {

struct PackItem {
    RewardType rewardType = RewardType::SC;
    std::int32_t amount = 0;
};
ENGINE_JSON_RECORD(PackItem, rewardType, amount)

}  // namespace Brisolo
