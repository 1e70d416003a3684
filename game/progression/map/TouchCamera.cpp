/*
 * Moves the map camera sideways by finger drag, by the glide after a swipe and by scripted tweens,
 * between two bounds. Start measures the bounds after a delay, and later movement relies on them.
 * Each frame Update passes the touches to Step, which runs the glide, then the swipe measurement,
 * then the drag. They share the camera's position and the swipe's speed, direction and end time,
 * and reaching a bound clears that speed.
 */
#include "game/progression/map/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/frame/views/ViewManager.h"

namespace Brisolo::Utils {

ENGINE_REGISTER_COMPONENT(TouchCamera) {
    type.Method("ResetPosition", &TouchCamera::ResetPosition);
}

void TouchCamera::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("inertiaDuration", inertiaDuration);
    v.Field("mapObjects", mapObjects);
    v.Field("inGameFader", inGameFader);
    v.Field("HorizontalMovement", HorizontalMovement);
    v.Field("camOffset", camOffset);
    v.Field("speed", speed);
}

void TouchCamera::Start() {
    StartRoutine(ComputeBoundsSoon());
}

engine::Routine TouchCamera::ComputeBoundsSoon() {
    co_await engine::Seconds(kBoundsDelay);
    ComputeBounds();
}

// The camera's current x becomes the left bound, so this must run while the camera is at its
// starting place. If the screen shows -9 to 9 and camOffset is 100, a camera at 0 gets bounds 0
// and 100 - 18 = 82.
void TouchCamera::ComputeBounds() {
    mainCamera = engine::Camera::Main();
    if (!mainCamera) mainCamera = gameObject().GetComponent<engine::Camera>();
    if (!mainCamera) {
        engine::Log::Error("The map camera finds no camera; the map cannot be dragged");
        return;
    }
    const float left = mainCamera->ScreenToWorld({0, 0}).x;
    const float right = mainCamera->ScreenToWorld({static_cast<float>(mainCamera->PixelWidth()), 0}).x;
    if (mapObjects) mapObjects->transform.localPosition.x = left;
    xInitial = MinimalXPosition = X();
    // A screen wider than the map leaves nothing to drag rather than a right bound left of the left one.
    MaximalXPosition = std::max(MinimalXPosition, camOffset - (right - left));
    startPos = endPos = gameObject().transform.localPosition;
}

float TouchCamera::X() const {
    return gameObject().transform.localPosition.x;
}

void TouchCamera::SetX(float x) {
    gameObject().transform.localPosition.x = x;
}

// When the bounds lie closer together than two margins, low would exceed high, which std::clamp
// does not allow, so the midpoint is used.
float TouchCamera::Clamped(float x) const {
    const float low = MinimalXPosition + kBoundMargin;
    const float high = MaximalXPosition - kBoundMargin;
    if (low > high) return (MinimalXPosition + MaximalXPosition) / 2;
    return std::clamp(x, low, high);
}

void TouchCamera::ResetPosition() {
    SetX(MinimalXPosition);
}

void TouchCamera::TutorialMove(float time) {
    SetX(MaximalXPosition);
    engine::MoveLocalX(gameObject(), MinimalXPosition, time).SetEase(engine::Ease::Linear);
}

// The target is clamped, so a building near the map's end may not get the x it asked for. The
// callback sits 0.01 s after the tween's end, at 0.51 s for a 0.5 s move, so it finds the camera
// at its final position.
void TouchCamera::GoToPosition(float time, float xPosition, std::function<void()> onMoveEnd) {
    const float target = Clamped(xPosition);
    engine::Sequence move = engine::Tweens().NewSequence(this);
    move.Append(engine::MoveLocalX(gameObject(), target, time).SetEase(engine::Ease::Linear));
    move.InsertCallback(time + 0.01f, [done = std::move(onMoveEnd)] {
        if (done) done();
    });
}

void TouchCamera::OnEnableInGameFader(bool enable) {
    if (inGameFader) inGameFader->SetActive(enable);
}

// Blocked touch or an open view stops the glide as well as the drag, while the clock that the
// glide is measured against keeps running.
void TouchCamera::Update() {
    if (disableTouch) return;
    if (const ViewManager* views = ViewManager::GetInstance(); views && views->HasAnyViewOpened()) return;
    const engine::Input* input = engine::Input::Current();
    const std::span<const engine::Touch> touches =
        input ? input->Touches() : std::span<const engine::Touch>{};
    Step(touches, static_cast<float>(engine::Time::TimeSinceStart()), engine::Time::DeltaTime());
}

// The swipe is measured before the drag, so Began records the camera's position before this
// frame's finger movement can shift it.
void TouchCamera::Step(std::span<const engine::Touch> touches, float now, float deltaTime) {
    if (touches.empty() && swipeVelocity != 0) Glide(now, deltaTime);
    if (!touches.empty()) MeasureSwipe(touches.front(), now);
    Drag(touches);
}

// Standing exactly on a bound counts as reaching it. The camera is then placed by Clamped, which
// applies the margin.
bool TouchCamera::StopAtBound() {
    if (!HorizontalMovement) return false;
    const float x = X();
    if (x > MinimalXPosition && x < MaximalXPosition) return false;
    swipeVelocity = 0;
    SetX(Clamped(x));
    return true;
}

void TouchCamera::Glide(float now, float deltaTime) {
    isScrolling = true;
    // The speed falls in a straight line from the swipe's end: 10 units per second becomes 5
    // halfway through inertiaDuration and 0 at its end. A duration of zero or less gives t = 1,
    // which means no glide and no division by zero.
    const float t = inertiaDuration > 0 ? std::clamp((now - endTime) / inertiaDuration, 0.0f, 1.0f) : 1.0f;
    frameVelocity = swipeVelocity + (0.0f - swipeVelocity) * t;
    if (!HorizontalMovement) return;
    SetX(X() + frameVelocity * deltaTime * static_cast<float>(swipeDirection));
    StopAtBound();
}

// Distance and direction come from the camera's own travel, not the finger's. A camera that went
// from 4 to 10 in 0.3 s yields a speed of 20 and direction 1, provided 0.3 s is within
// kLongestSwipe.
void TouchCamera::MeasureSwipe(const engine::Touch& touch, float now) {
    const engine::Vec3 position = gameObject().transform.localPosition;
    if (touch.phase == engine::TouchPhase::Began) {
        startTime = now;
        startPos = position;
        return;
    }
    if (touch.phase != engine::TouchPhase::Ended) return;
    endTime = now;
    endPos = position;
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    swipeDistance = std::sqrt(dx * dx + dy * dy);
    swipeTime = endTime - startTime;
    // A held touch, and a release in the frame it began (no time to divide by), give no new speed.
    if (swipeTime > kLongestSwipe || swipeTime <= 0) {
        swipeTime = 0;
        return;
    }
    swipeVelocity = swipeDistance / swipeTime;
    engine::Log::Debug("Map swipe: {:.2f} units in {:.2f} s", swipeDistance, swipeTime);
    // A short tap that moved nothing has just set the speed to 0, which ends an earlier glide;
    // returning here avoids dividing by a zero distance.
    if (swipeDistance <= 0) return;
    const float nx = dx / swipeDistance;
    const float ny = dy / swipeDistance;
    // A vertical share under one half means travel within 30 degrees of horizontal; steeper swipes
    // keep the previous direction.
    if (ny > -0.5f && ny < 0.5f && nx != 0) {
        verticalSwipe = false;
        swipeDirection = nx < 0 ? -1 : 1;
    }
}

void TouchCamera::Drag(std::span<const engine::Touch> touches) {
    if (touches.empty()) {
        firstTouch.reset();
        secondTouch.reset();
        isScrolling = false;
        return;
    }
    if (touches.size() > 1) return;
    // Without horizontal movement the same constant is used every frame, so the difference below
    // is 0 and the camera stays put.
    const float xt = HorizontalMovement ? touches.front().position.x : xInitial;
    // The first frame of a touch only records where the finger is, so the camera does not jump to
    // it.
    if (!firstTouch || secondTouch) {
        firstTouch = engine::Vec2{xt, 0};
        secondTouch.reset();
        return;
    }
    if (mainCamera && mainCamera->PixelHeight() > 0) {
        // With size 5 and 1000 pixels of height this is 0.005, so a finger moving 100 pixels left
        // at speed 2 moves the camera 1 unit right. The size is half the visible height, so speed
        // 2 keeps the map exactly under the finger.
        const float unitsPerPixel =
            mainCamera->orthographicSize / static_cast<float>(mainCamera->PixelHeight());
        // The camera object is a root and never turned, so its local axes are the world's.
        SetX(X() + (firstTouch->x - xt) * unitsPerPixel * speed);
    }
    // Taking a new reference point each frame means only the movement since the last frame is
    // applied next time.
    firstTouch = engine::Vec2{xt, 0};
    if (StopAtBound()) isScrolling = true;
}

}  // namespace Brisolo::Utils
