#pragma once
// The world map's camera: one finger drags it sideways, a quick swipe keeps it gliding for a moment,
// and it stays between a left bound (where it starts) and a right bound (the map's width less the
// visible width). Animated moves take it to a building, back to the last one, or across the map on
// the first run. Only x ever changes.
#include <functional>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"

namespace Brisolo::Utils {

class TouchCamera : public engine::Component {
    ENGINE_COMPONENT(TouchCamera, engine::Component)
public:
    // A touch that lasts longer than this gives no new glide speed.
    static constexpr float kLongestSwipe = 2.0f;
    static constexpr float kBoundMargin = 0.1f;
    static constexpr float kBoundsDelay = 0.1f;

    float startTime = 44;
    float endTime = 45;
    float swipeVelocity = 0.1f;
    int swipeDirection = 0;
    float inertiaDuration = 0.95f;
    engine::Vec3 startPos;
    engine::Vec3 endPos;
    float swipeDistance = 0.09f;
    float swipeTime = 1;
    bool verticalSwipe = false;
    engine::Ref<engine::SceneObject> mapObjects;
    engine::Ref<engine::SceneObject> inGameFader;
    bool HorizontalMovement = true;
    float camOffset = 0;  // the map's width in world units, from the camera's starting x
    float speed = 2;
    float xInitial = 0;
    float MinimalXPosition = 0;
    float MaximalXPosition = 0;
    std::optional<engine::Vec2> firstTouch;
    std::optional<engine::Vec2> secondTouch;
    bool isScrolling = false;
    bool disableTouch = false;
    engine::Ref<engine::Camera> mainCamera;
    float frameVelocity = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    void DisableTouch(bool disable) { disableTouch = disable; }
    bool TouchDisable() const { return disableTouch; }
    void ResetPosition();
    void TutorialMove(float time);
    void GoToPosition(float time, float xPosition, std::function<void()> onMoveEnd);
    void OnEnableInGameFader(bool enable);

    // One frame of glide, swipe measure and drag at game time `now`; what Update runs when touch is
    // allowed and no screen is open.
    void Step(std::span<const engine::Touch> touches, float now, float deltaTime);
    // Computes both bounds from the main camera's view (done once, shortly after the start).
    void ComputeBounds();
    float X() const;

private:
    engine::Routine ComputeBoundsSoon();
    void SetX(float x);
    void Glide(float now, float deltaTime);
    void MeasureSwipe(const engine::Touch& touch, float now);
    void Drag(std::span<const engine::Touch> touches);
    // At or past a bound: the glide stops and x is held just inside.
    bool StopAtBound();
    float Clamped(float x) const;
};

}  // namespace Brisolo::Utils
