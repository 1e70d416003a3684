#pragma once
// How a reference to an authored asset is written into a save: an object with the referenced
// object's id. Such references are written for inspection only and never read back.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct SavedObjectReference {
    std::int64_t instanceId = 0;
};
ENGINE_JSON_RECORD(SavedObjectReference, instanceId)

}  // namespace Brisolo::Managers
