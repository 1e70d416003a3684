#include "game/frame/views/OffScreenPosition.h"

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"

namespace Brisolo {

engine::Vec2 ScreenTopRight(const engine::Camera& camera) {
    const engine::Engine* engine = engine::Engine::CurrentOrNull();
    const engine::Screen* screen = engine ? engine->Service<engine::Screen>() : nullptr;
    const float width = screen ? static_cast<float>(screen->Width()) : 1920.0f;
    // Screen points count from the top-left, so the top-right corner is (width, 0).
    return camera.ScreenToWorld({width, 0});
}

engine::Vec2 OffScreenPosition(engine::Ref<engine::Camera>& camera, engine::Vec2 initialPosition,
                               engine::Vec2 size, UITweenDirection direction, float offset) {
    // The camera known at start-up may have gone with its scene: the one there now places the slide.
    if (!camera) camera.Reset(engine::Camera::Main());
    if (!camera) return {0, 0};
    const engine::Vec2 corner = ScreenTopRight(*camera);
    const float x = initialPosition.x;
    const float y = initialPosition.y;
    switch (direction) {
        case UITweenDirection::Left:
            return {x - (corner.x + size.x + offset), y};
        case UITweenDirection::Right:
            return {x + corner.x + size.x + offset, y};
        case UITweenDirection::Up:
            return {x, y - (corner.y + size.y + offset)};
        case UITweenDirection::Down:
            return {x, y + corner.y + size.y + offset};
    }
    return initialPosition;
}

}  // namespace Brisolo
