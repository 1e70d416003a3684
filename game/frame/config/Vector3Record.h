#pragma once
// A 3D position as the configuration stores it: {"x", "y", "z"}.
#include "engine/core/Math.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct Vector3Record {
    float x = 0;
    float y = 0;
    float z = 0;

    engine::Vec3 ToVec3() const { return {x, y, z}; }
};
ENGINE_JSON_RECORD(Vector3Record, x, y, z)

}  // namespace Brisolo
