/*
 * Lists the box in the engine's collider registry while it is enabled and tests world points
 * against it. The test carries the point into local space, where the box is axis-aligned however
 * the object is turned.
 */
#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ColliderRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D) {}

void BoxCollider2D::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("size", size);
    visitor.Field("offset", offset);
}

void BoxCollider2D::OnEnable() {
    ColliderRegistry::Of(Engine::Current()).colliders.push_back(this);
}

// The registry holds raw pointers, so the box must leave it before it goes away.
void BoxCollider2D::OnDisable() {
    std::erase(ColliderRegistry::Of(Engine::Current()).colliders, this);
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    const Affine2D toWorld = gameObject().LocalToWorld();
    // A collapsed transform (scale 0) has no area to hit.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
    // Taking off the offset centres the box on the origin. With size (2, 1), offset (1, 0) and an
    // unturned object at (5, 0), the point (6.5, 0.2) becomes (0.5, 0.2), within the halves 1 and
    // 0.5.
    const Vec2 local = toWorld.Inverse().Apply(worldPoint) - offset;
    // A negative size covers the same area as its positive twin.
    const float halfW = std::fabs(size.x) * 0.5f, halfH = std::fabs(size.y) * 0.5f;
    // A hair of slack so a point computed from the box's own corners counts as inside.
    constexpr float kSlack = 1e-4f;
    return std::fabs(local.x) <= halfW + kSlack && std::fabs(local.y) <= halfH + kSlack;
}

std::array<Vec2, 4> BoxCollider2D::WorldCorners() const {
    const Affine2D toWorld = gameObject().LocalToWorld();
    const Vec2 half = size * 0.5f;
    return {toWorld.Apply(offset + Vec2{-half.x, -half.y}), toWorld.Apply(offset + Vec2{half.x, -half.y}),
            toWorld.Apply(offset + Vec2{half.x, half.y}), toWorld.Apply(offset + Vec2{-half.x, half.y})};
}

}  // namespace engine
