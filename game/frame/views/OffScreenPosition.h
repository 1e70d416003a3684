#pragma once
// Where a sliding element waits off screen: past the screen edge of its direction, by the screen's
// top-right corner in scene units plus the element's size plus an extra offset. Views and
// UIAnimatedComponent share the rule.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/frame/views/UITweenDirection.h"

namespace Brisolo {

// The top-right corner of the screen in scene units, through `camera`.
engine::Vec2 ScreenTopRight(const engine::Camera& camera);

// The off-screen place of an element whose on-screen place is `initialPosition`. When the camera
// known is gone it takes the main camera of the moment; with no camera at all it answers the origin.
engine::Vec2 OffScreenPosition(engine::Ref<engine::Camera>& camera, engine::Vec2 initialPosition,
                               engine::Vec2 size, UITweenDirection direction, float offset);

}  // namespace Brisolo
