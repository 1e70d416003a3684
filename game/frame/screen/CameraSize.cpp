/*
 * Overrides the main camera's orthographic size once at start, on tablets only.
 */
#include "game/frame/screen/CameraSize.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/frame/screen/ScreenUtil.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(CameraSize) {}

void CameraSize::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("cameraOrthographicSize", cameraOrthographicSize);
}

void CameraSize::Start() {
    // Logged before the tablet check, so phones report their size too; a screen of unknown density
    // shows as infinite.
    engine::Log::Debug("Getting device inches: {}", Util::DeviceDiagonalSizeInInches());
    if (!Util::IsTablet()) return;
    if (engine::Camera* camera = engine::Camera::Main()) camera->orthographicSize = cameraOrthographicSize;
}

}  // namespace Brisolo
