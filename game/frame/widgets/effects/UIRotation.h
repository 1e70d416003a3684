#pragma once
// Turns its object in the screen plane (rays behind a reward).
#include "engine/core/Component.h"

namespace Brisolo {

class UIRotation : public engine::Component {
    ENGINE_COMPONENT(UIRotation, engine::Component)
public:
    float time = 100;  // degrees a second

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;
};

}  // namespace Brisolo
