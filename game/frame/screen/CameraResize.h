#pragma once
// Fits the main camera to the device when its object wakes: the tablet size on tablets, else the
// phone size (Util::IsTablet).
#include "engine/core/Component.h"

namespace Brisolo {

class CameraResize : public engine::Component {
    ENGINE_COMPONENT(CameraResize, engine::Component)
public:
    float phoneSize = 0;
    float tabletSize = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
};

}  // namespace Brisolo
