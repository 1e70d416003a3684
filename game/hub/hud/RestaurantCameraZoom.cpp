#include "game/hub/hud/RestaurantCameraZoom.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RestaurantCameraZoom) {}

void RestaurantCameraZoom::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("localCamera", localCamera);
    visitor.Field("tweenType", tweenType);
    visitor.Field("fullZoomAspect", fullZoomAspect);
    visitor.Field("minZoomOutDistance", minZoomOutDistance);
}

void RestaurantCameraZoom::Start() {
    TakeSizes();
}

bool RestaurantCameraZoom::TakeSizes() {
    if (sized_) return true;
    if (!localCamera) localCamera = engine::Camera::Main();
    if (!localCamera) {
        engine::Log::Warning("The lobby camera zoom has no camera; the lobby stays at its size");
        return false;
    }
    inSize = localCamera->orthographicSize;
    outSize = inSize + kZoomOutDistance;
    if (tweenType == engine::Ease::Unset) tweenType = engine::Ease::Linear;
    sized_ = true;
    return true;
}

void RestaurantCameraZoom::ZoomOut() {
    if (!TakeSizes()) return;
    const engine::Camera& camera = *localCamera.Get();
    const int height = camera.PixelHeight();
    ZoomTo(height > 0 ? OutSizeFor(static_cast<float>(camera.PixelWidth()) / static_cast<float>(height))
                      : outSize);
}

float RestaurantCameraZoom::OutSizeFor(float aspect) const {
    if (!(aspect > fullZoomAspect)) return outSize;
    return std::max(std::min(inSize + minZoomOutDistance, outSize), outSize * fullZoomAspect / aspect);
}

void RestaurantCameraZoom::ZoomIn() {
    if (TakeSizes()) ZoomTo(inSize);
}

void RestaurantCameraZoom::ZoomTo(float size) {
    engine::Camera* camera = localCamera.Get();
    // A show and a hide close together: the later zoom wins instead of two tweens fighting.
    engine::Tweens().KillTweensOf(*camera, false);
    engine::Tweens()
        .To<float>(
            *camera, [camera] { return camera->orthographicSize; },
            [camera](float value) { camera->orthographicSize = value; }, size, kZoomSeconds)
        .SetEase(tweenType);
}

}  // namespace Brisolo::UI
