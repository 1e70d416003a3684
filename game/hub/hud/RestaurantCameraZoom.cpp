/*
 * Moves an orthographic camera between two poses, each a size and a local height, with a pair of
 * tweens. TakeSizes records the starting pose once and derives the zoomed-out size from it;
 * ZoomOut and ZoomIn both go through it first and do nothing when no camera is found. ZoomOut then
 * adapts size and height to the current screen shape, while ZoomIn returns to the recorded pose.
 */
#include "game/hub/hud/RestaurantCameraZoom.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RestaurantCameraZoom) {}

void RestaurantCameraZoom::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("localCamera", localCamera);
    visitor.Field("tweenType", tweenType);
    visitor.Field("fullZoomAspect", fullZoomAspect);
    visitor.Field("minZoomOutDistance", minZoomOutDistance);
    visitor.Field("outLift", outLift);
}

void RestaurantCameraZoom::Start() {
    TakeSizes();
}

bool RestaurantCameraZoom::TakeSizes() {
    // A second reading could start from a zoomed-out camera: an authored size of 5 would be read
    // back as 7.5 and the next zoom would go to 10.
    if (sized_) return true;
    if (!localCamera) localCamera = engine::Camera::Main();
    if (!localCamera) {
        engine::Log::Warning("The lobby camera zoom has no camera; the lobby stays at its size");
        return false;
    }
    inSize = localCamera->orthographicSize;
    outSize = inSize + kZoomOutDistance;
    inY = localCamera->gameObject().transform.localPosition.y;
    if (tweenType == engine::Ease::Unset) tweenType = engine::Ease::Linear;
    sized_ = true;
    return true;
}

void RestaurantCameraZoom::ZoomOut() {
    if (!TakeSizes()) return;
    const engine::Camera& camera = *localCamera.Get();
    const int height = camera.PixelHeight();
    // Without a usable height there is no aspect to divide out, so the full zoom is used with no
    // sinking.
    if (height <= 0) {
        ZoomTo(outSize, inY);
        return;
    }
    // Both sides are cast first, because integer division would turn 1920 by 1080 into 1.
    const float aspect = static_cast<float>(camera.PixelWidth()) / static_cast<float>(height);
    ZoomTo(OutSizeFor(aspect), inY - OutLiftFor(aspect));
}

float RestaurantCameraZoom::OutLiftFor(float aspect) const {
    constexpr float kNarrowest = 4.0f / 3.0f;
    // With a full-zoom aspect of 4:3 or less the ramp below would divide by zero or run backwards,
    // so the whole lift applies.
    if (!(fullZoomAspect > kNarrowest)) return outLift;
    // A linear ramp, clamped at both ends: with the defaults, an aspect of 1.6 is 0.6 of the way
    // from 4:3 to 16:9 and gives 0.3 * 0.6 = 0.18.
    return outLift * std::clamp((aspect - kNarrowest) / (fullZoomAspect - kNarrowest), 0.0f, 1.0f);
}

float RestaurantCameraZoom::OutSizeFor(float aspect) const {
    if (!(aspect > fullZoomAspect)) return outSize;
    // Visible width is proportional to size times aspect, so the size shrinks as the aspect grows.
    // With inSize 5 and outSize 7.5, an aspect of 1.8 gives about 7.41, while 2.0 gives 6.67 and
    // is raised to the floor of 7.3. The inner min keeps that floor from exceeding outSize.
    return std::max(std::min(inSize + minZoomOutDistance, outSize), outSize * fullZoomAspect / aspect);
}

void RestaurantCameraZoom::ZoomIn() {
    if (TakeSizes()) ZoomTo(inSize, inY);
}

// Dereferences the camera unchecked, so callers must have had true from TakeSizes.
void RestaurantCameraZoom::ZoomTo(float size, float y) {
    engine::Camera* camera = localCamera.Get();
    // A show and a hide close together: the later zoom wins instead of two tweens fighting.
    engine::Tweens().KillTweensOf(*camera, false);
    // The height tween belongs to the scene object and the size tween to the camera, so both
    // targets have to be cleared.
    engine::Tweens().KillTweensOf(camera->gameObject(), false);
    engine::MoveLocalY(camera->gameObject(), y, kZoomSeconds).SetEase(tweenType);
    engine::Tweens()
        .To<float>(
            *camera, [camera] { return camera->orthographicSize; },
            [camera](float value) { camera->orthographicSize = value; }, size, kZoomSeconds)
        .SetEase(tweenType);
}

}  // namespace Brisolo::UI
