#pragma once
// Activates an object a moment after this component starts (a button that must not be pressed at once).
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

class EnableAfterTime : public engine::Component {
    ENGINE_COMPONENT(EnableAfterTime, engine::Component)
public:
    float enableAfterSeconds = 0.1f;
    engine::Ref<engine::SceneObject> objectToEnable;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

private:
    engine::Routine EnableLater(float seconds);
};

}  // namespace Brisolo
