#pragma once
// On tablets (Util::IsTablet), gives the main camera its own orthographic size when this starts;
// phones keep the camera as authored.
#include "engine/core/Component.h"

namespace Brisolo {

class CameraSize : public engine::Component {
    ENGINE_COMPONENT(CameraSize, engine::Component)
public:
    float cameraOrthographicSize = 8;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
};

}  // namespace Brisolo
