#pragma once
// The cameras and renderables that are enabled on active objects, in the order they were enabled.
// Kept in the engine's statics so a fresh engine starts with none.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Engine;
class Renderable;

struct RenderRegistry {
    std::vector<Camera*> cameras;
    std::vector<Renderable*> renderables;
    std::uint64_t renderablesVersion = 0;  // changes with every change of `renderables`
    Ref<Camera> mainCamera;                // last answer of Camera::Main, checked before it is reused

    static RenderRegistry& Of(Engine& engine);
};

}  // namespace engine
