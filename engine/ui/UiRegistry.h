#pragma once
// The canvases enabled on active objects, in the order they were enabled. Kept in the engine's
// statics so a fresh engine starts with none.
#include <vector>

namespace engine {

class Canvas;
class Engine;

struct UiRegistry {
    std::vector<Canvas*> canvases;

    static UiRegistry& Of(Engine& engine);
};

}  // namespace engine
