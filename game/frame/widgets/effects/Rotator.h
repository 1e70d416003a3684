#pragma once
// Spins its object about the vertical axis (a coin turning on its edge): in 2D the width follows the
// cosine of the angle.
#include "engine/core/Component.h"

namespace Brisolo {

class Rotator : public engine::Component {
    ENGINE_COMPONENT(Rotator, engine::Component)
public:
    float RotationSpeed = 70;  // degrees a second

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    float Angle() const { return angle_; }

private:
    float angle_ = 0;
    float baseScaleX_ = 1;
};

}  // namespace Brisolo
