/*
 * Imitates a turn about the vertical axis by scaling the object's width with the cosine of a
 * growing angle.
 */
#include "game/frame/widgets/effects/Rotator.h"

#include <cmath>
#include <numbers>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(Rotator) {}

void Rotator::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("RotationSpeed", RotationSpeed);
}

void Rotator::Start() {
    // Kept because Update overwrites the scale each frame.
    baseScaleX_ = gameObject().transform.localScale.x;
}

void Rotator::Update() {
    angle_ = std::fmod(angle_ + RotationSpeed * engine::Time::DeltaTime(), 360.0f);
    // The width is half at 60 degrees, zero at 90 and mirrored at 180.
    gameObject().transform.localScale.x = baseScaleX_ * std::cos(angle_ * std::numbers::pi_v<float> / 180);
}

}  // namespace Brisolo
