/*
 * Plays taps and drags as raw pointer events spread over frames. TapObject and Drag just queue a
 * gesture; nothing is pushed until EmitDue runs, which advances each queued gesture by one step
 * and drops those that have lifted. A tap first needs a pixel that really hits its object, found
 * by sending candidate points through the main camera and Physics2D.
 */
#include "engine/input/SimulatedPointer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr Vec2 kReference{1920, 1080};

Vec2 ScreenSize(const Engine& engine) {
    const Screen* screen = engine.Service<Screen>();
    return screen ? Vec2{static_cast<float>(screen->Width()), static_cast<float>(screen->Height())}
                  : kReference;
}

}  // namespace

Vec2 SimulatedPointer::ReferenceToPixels(Vec2 reference) const {
    const Vec2 size = ScreenSize(engine_);
    // On a 1280x720 window the reference point (960, 540) becomes (640, 360).
    return {reference.x * size.x / kReference.x, reference.y * size.y / kReference.y};
}

std::optional<Vec2> SimulatedPointer::AimAt(const SceneObject& object, std::string& error) const {
    BoxCollider2D* target = nullptr;
    for (BoxCollider2D* collider : object.GetComponentsInChildren<BoxCollider2D>()) {
        if (collider->IsActiveAndEnabled() && (!target || Physics2D::IsAbove(*collider, *target)))
            target = collider;
    }
    if (!target) {
        error = "the object has no enabled 2D box collider";
        return std::nullopt;
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
        error = "there is no main camera to aim through";
        return std::nullopt;
    }
    const Vec2 size = ScreenSize(engine_);
    const Affine2D toWorld = target->gameObject().LocalToWorld();
    const float fractions[] = {0.5f, 0.25f, 0.75f};
    std::string coveredBy;
    // The 0.5 fraction comes first, so the centre is tried before the other points. For a collider
    // of width 2 with no offset, the columns lie at local x 0, -0.5 and 0.5.
    for (float fy : fractions) {
        for (float fx : fractions) {
            const Vec2 local =
                target->offset + Vec2{(fx - 0.5f) * target->size.x, (fy - 0.5f) * target->size.y};
            const Vec2 screen = camera->WorldToScreen(toWorld.Apply(local));
            if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) continue;
            BoxCollider2D* hit = Physics2D::OverlapPoint(camera->ScreenToWorld(screen));
            // The hit must be the chosen collider itself; another one, even on the same object,
            // counts as cover.
            if (hit == target) return screen;
            if (hit && coveredBy.empty()) coveredBy = hit->gameObject().Path();
        }
    }
    error = coveredBy.empty() ? "its collider is outside the screen"
                              : fmt::format("its collider is covered by \"{}\"", coveredBy);
    return std::nullopt;
}

bool SimulatedPointer::TapObject(SceneObject& object, std::string& error) {
    std::optional<Vec2> point = AimAt(object, error);
    if (!point) return false;
    Gesture tap;
    // Each gesture gets an id of its own, so gestures that overlap in time are separate fingers to
    // the touch model.
    tap.pointerId = nextPointerId_--;
    tap.from = tap.to = *point;
    gestures_.push_back(tap);
    return true;
}

void SimulatedPointer::Drag(Vec2 fromReference, Vec2 toReference, double seconds) {
    Gesture drag;
    drag.pointerId = nextPointerId_--;
    drag.from = ReferenceToPixels(fromReference);
    drag.to = ReferenceToPixels(toReference);
    drag.seconds = std::max(0.0, seconds);
    drag.isDrag = true;
    gestures_.push_back(drag);
}

bool SimulatedPointer::Step(Gesture& gesture, RawInputQueue& queue, double now) {
    using Kind = RawPointerEvent::Kind;
    if (!gesture.started) {
        gesture.started = true;
        gesture.startTime = now;
        queue.Push({Kind::Down, gesture.pointerId, gesture.from});
        return false;
    }
    if (!gesture.isDrag) {
        // With the press in frame 10, the count is 1 in frame 11 and 2 in frame 12, where the
        // finger lifts.
        if (++gesture.framesDown < kTapFrames) return false;
        queue.Push({Kind::Up, gesture.pointerId, gesture.to});
        return true;
    }
    // The last move shows as a move of its own frame; the finger lifts in the next one.
    if (gesture.reachedEnd) {
        queue.Push({Kind::Up, gesture.pointerId, gesture.to});
        return true;
    }
    // Progress follows elapsed time, not the number of frames. A drag of zero seconds has t = 1 at
    // once: down, a move to the end, then up, in three steps.
    const double t =
        gesture.seconds > 0 ? std::clamp((now - gesture.startTime) / gesture.seconds, 0.0, 1.0) : 1.0;
    const float f = static_cast<float>(t);
    queue.Push({Kind::Move, gesture.pointerId, gesture.from + (gesture.to - gesture.from) * f});
    gesture.reachedEnd = t >= 1.0;
    return false;
}

void SimulatedPointer::EmitDue(RawInputQueue& queue) {
    const double now = engine_.GetTime().RealTimeSinceStart();
    for (auto it = gestures_.begin(); it != gestures_.end();) {
        // Erasing answers the gesture after the removed one, so none misses its step.
        it = Step(*it, queue, now) ? gestures_.erase(it) : it + 1;
    }
}

}  // namespace engine
