/*
 * Advances the object's local rotation by time degrees a second, scaled by the frame's length.
 */
#include "game/frame/widgets/effects/UIRotation.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(UIRotation) {}

void UIRotation::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("time", time);
}

void UIRotation::Update() {
    float& rotation = gameObject().transform.localRotation;
    // The remainder keeps the angle small over long runs: 359 + 100 * 0.02 = 361 becomes 1.
    rotation = std::fmod(rotation + time * engine::Time::DeltaTime(), 360.0f);
}

}  // namespace Brisolo
