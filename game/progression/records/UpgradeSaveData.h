#pragma once
// The current upgrade level of one upgradable item; an item without a record is at level 0.
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct UpgradeSaveData {
    std::string key;
    std::int32_t level = 0;
};
ENGINE_JSON_RECORD(UpgradeSaveData, key, level)

}  // namespace Brisolo::Managers
