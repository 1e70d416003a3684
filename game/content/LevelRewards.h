#pragma once
// One step of a restaurant's level bar: granted after `levels` recorded levels. A shared record.
#include <cstdint>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/PackItem.h"

namespace Brisolo::Models {

struct LevelRewards {
    std::int32_t levels = 20;
    std::vector<PackItem> rewards;
};
ENGINE_JSON_RECORD(LevelRewards, levels, rewards)

}  // namespace Brisolo::Models
