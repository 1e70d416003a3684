#pragma once
// The canvases enabled on active objects, in the order they were enabled, and what their last full
// layout pass saw. Kept in the engine's statics so a fresh engine starts with none.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Engine;

struct UiRegistry {
    std::vector<Canvas*> canvases;
    std::uint64_t laidOutHierarchy = ~std::uint64_t{0};
    Vec2 laidOutScreen{-1, -1};

    static UiRegistry& Of(Engine& engine);
};

}  // namespace engine
