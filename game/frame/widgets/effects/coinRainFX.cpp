/*
 * Scatters copies of a template coin over the world bounding box of a collider, all in one call to
 * Spawn. CoinJump is separate and fires the animator on this component's own object.
 */
#include "game/frame/widgets/effects/coinRainFX.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(coinRainFX) {
    type.Method("Spawn", &coinRainFX::Spawn);
    type.Method("CoinJump", &coinRainFX::CoinJump);
}

void coinRainFX::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("coinsSpawner", coinsSpawner);
    visitor.Field("coin", coin);
    visitor.Field("amount", amount);
    visitor.Field("speed", speed);
}

void coinRainFX::Spawn() {
    engine::BoxCollider2D* area = coinsSpawner.Get();
    engine::SceneObject* original = coin.Get();
    engine::Random* random = engine::Engine::Current().Service<engine::Random>();
    if (!area || !original || !random) return;
    // The area's bounding box in the world, however the spawner is turned or scaled.
    const engine::Affine2D toWorld = area->gameObject().LocalToWorld();
    const engine::Vec2 half = area->size * 0.5f;
    // Low and high both start at a real corner, so the box grows from the area itself and not from
    // the world origin.
    engine::Vec2 low = toWorld.Apply(area->offset - half);
    engine::Vec2 high = low;
    for (const engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                                      engine::Vec2{half.x, half.y}, engine::Vec2{-half.x, half.y}}) {
        const engine::Vec2 point = toWorld.Apply(area->offset + corner);
        // A 2 by 2 area turned by 45 degrees gives a box about 2.83 wide, so coins can also land
        // in the box corners outside the turned area.
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // A fraction rounds up: 2.1 makes 3 coins, while zero or less makes none.
    const int count = static_cast<int>(std::ceil(amount));
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 point{random->Range(low.x, high.x), random->Range(low.y, high.y)};
        engine::Log::Debug("Coin rain at ({}, {})", point.x, point.y);
        engine::SceneObject& copy = engine::Instantiate(*original, &area->gameObject());
        // The copy hangs under the spawner, so its point, which is in world space, has to be set
        // as a world position.
        copy.SetWorldPosition(point);
        copy.transform.localRotation = original->transform.localRotation;
    }
}

void coinRainFX::CoinJump() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Fill");
}

}  // namespace Brisolo
