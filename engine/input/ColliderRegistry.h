#pragma once
// The colliders enabled on active objects, in the order they were enabled. Kept in the engine's
// statics so a fresh engine starts with none.
#include <vector>

namespace engine {

class BoxCollider2D;
class Engine;

struct ColliderRegistry {
    std::vector<BoxCollider2D*> colliders;

    static ColliderRegistry& Of(Engine& engine);
};

}  // namespace engine
