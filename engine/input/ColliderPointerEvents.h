#pragma once
// Sends pointer-down, pointer-up and click to the components of the topmost collider under each
// finger, seen through the main camera.
#include <map>
#include <span>

#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Touch.h"

namespace engine {

class ColliderPointerEvents {
public:
    void Dispatch(std::span<const Touch> touches);

private:
    std::map<int, Ref<BoxCollider2D>> pressed_;  // by finger id
};

}  // namespace engine
