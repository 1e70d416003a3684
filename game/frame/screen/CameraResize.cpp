/*
 * Sets the main camera's orthographic size once, on waking, from one of two authored values.
 */
#include "game/frame/screen/CameraResize.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/frame/screen/ScreenUtil.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(CameraResize) {}

void CameraResize::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("phoneSize", phoneSize);
    visitor.Field("tabletSize", tabletSize);
}

void CameraResize::Awake() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera at this moment the fit is skipped for good, as nothing tries again
    // later.
    if (!camera) {
        engine::Log::Warning("CameraResize found no main camera to fit");
        return;
    }
    camera->orthographicSize = Util::IsTablet() ? tabletSize : phoneSize;
}

}  // namespace Brisolo
