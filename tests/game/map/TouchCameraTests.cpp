// The map camera: bounds from the screen and the map's width, drag, glide after a swipe, the stops
// at the bounds, and the animated move to a building.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "game/progression/map/TouchCamera.h"
#include "tests/support/Harness.h"

namespace Brisolo::Utils {
namespace {

using engine::Touch;
using engine::TouchPhase;

class TouchCameraTest : public ::testing::Test {
protected:
    TouchCameraTest() {
        engine::SceneObject& object = run.Engine().CreateObject("Map Camera");
        object.AddComponent<engine::Camera>()->orthographicSize = 8;
        camera = object.AddComponent<TouchCamera>();
        camera->camOffset = 40;
        run.RunFor(0.2);  // the bounds are taken shortly after the start
    }

    // Wide bounds, for moves that must not reach them.
    void Unbounded() {
        camera->MinimalXPosition = -1000;
        camera->MaximalXPosition = 1000;
    }
    static std::vector<Touch> One(TouchPhase phase, float x) { return {Touch{0, 0, {x, 500}, {}, phase}}; }
    void SetX(float x) { camera->gameObject().transform.localPosition.x = x; }

    test_support::Harness run;
    TouchCamera* camera = nullptr;
};

TEST_F(TouchCameraTest, TheBoundsAreTheStartAndTheMapWidthLessTheVisibleWidth) {
    EXPECT_FLOAT_EQ(camera->MinimalXPosition, 0);
    EXPECT_NEAR(camera->MaximalXPosition, 40 - 16.0f * 1920 / 1080, 1e-3);
}

TEST_F(TouchCameraTest, AQuickSwipeGlidesOnSlowingToAStop) {
    Unbounded();
    camera->Step(One(TouchPhase::Began, 900), 10.0f, 0);
    SetX(3);  // the drag moved it 3 units to the right; the finger lifts where it went down
    camera->Step(One(TouchPhase::Ended, 900), 10.3f, 0);
    EXPECT_NEAR(camera->swipeVelocity, 10, 1e-3);
    EXPECT_EQ(camera->swipeDirection, 1);

    float now = 10.3f;
    for (int frame = 0; frame < 120; ++frame) {
        now += 1.0f / 60;
        camera->Step({}, now, 1.0f / 60);
    }
    // 10 units/s falling linearly to 0 over 0.95 s: about 4.75 units further.
    EXPECT_NEAR(camera->X(), 3 + 4.75f, 0.1f);
    // Past the slow-down the speed stays but adds nothing.
    const float stopped = camera->X();
    camera->Step({}, now + 1, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera->X(), stopped);
    EXPECT_NEAR(camera->swipeVelocity, 10, 1e-3);
}

TEST_F(TouchCameraTest, AHeldTouchOrOneWithNoDurationGivesNoNewSpeed) {
    Unbounded();
    camera->swipeVelocity = 2;
    camera->Step(One(TouchPhase::Began, 900), 10, 0);
    SetX(5);
    camera->Step(One(TouchPhase::Ended, 600), 12.5f, 0);
    EXPECT_EQ(camera->swipeTime, 0);
    EXPECT_EQ(camera->swipeVelocity, 2);

    // Began and ended at one instant: no division by a zero duration.
    camera->Step(One(TouchPhase::Began, 900), 20, 0);
    SetX(9);
    camera->Step(One(TouchPhase::Ended, 600), 20, 0);
    EXPECT_EQ(camera->swipeTime, 0);
    EXPECT_EQ(camera->swipeVelocity, 2);
}

TEST_F(TouchCameraTest, DraggingPastTheRightBoundHoldsItJustInside) {
    camera->swipeVelocity = 4;
    camera->Step(One(TouchPhase::Began, 1800), 1, 1.0f / 60);
    EXPECT_FALSE(camera->isScrolling);
    // Each frame the finger moves 300 px left: the camera goes right by as much in world units.
    for (int frame = 1; frame <= 20; ++frame)
        camera->Step(One(TouchPhase::Moved, 1800 - 300.0f * frame), 1, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera->X(), camera->MaximalXPosition - TouchCamera::kBoundMargin);
    EXPECT_TRUE(camera->isScrolling);
    EXPECT_EQ(camera->swipeVelocity, 0);
    camera->Step({}, 2, 1.0f / 60);
    EXPECT_FALSE(camera->isScrolling);
}

TEST_F(TouchCameraTest, TheDragFollowsTheFingerOneToOne) {
    Unbounded();
    camera->Step(One(TouchPhase::Began, 1000), 1, 0);
    camera->Step(One(TouchPhase::Moved, 865), 1, 0);
    // 135 px is an eighth of the 1080 px height, which shows 16 units.
    EXPECT_NEAR(camera->X(), 2, 1e-4);
}

TEST_F(TouchCameraTest, TwoFingersOrHorizontalMovementOffMoveNothing) {
    Unbounded();
    const std::vector<Touch> two = {Touch{0, 0, {1000, 500}, {}, TouchPhase::Moved},
                                    Touch{1, 1, {400, 500}, {}, TouchPhase::Moved}};
    camera->Step(One(TouchPhase::Began, 1000), 1, 0);
    camera->Step(two, 1, 0);
    camera->Step(two, 1, 0);
    EXPECT_EQ(camera->X(), 0);

    camera->HorizontalMovement = false;
    camera->Step({}, 2, 0);
    camera->Step(One(TouchPhase::Began, 1000), 2, 0);
    camera->Step(One(TouchPhase::Moved, 200), 2, 0);
    camera->swipeVelocity = 5;
    camera->swipeDirection = 1;
    camera->Step({}, 2.1f, 0.1f);
    EXPECT_EQ(camera->X(), 0);
}

TEST_F(TouchCameraTest, GoToPositionClampsAndCallsBackJustAfterTheMove) {
    bool called = false;
    camera->GoToPosition(0.5f, 500, [&] { called = true; });
    run.RunFor(0.49);
    EXPECT_FALSE(called);
    run.RunFor(0.1);
    EXPECT_TRUE(called);
    EXPECT_NEAR(camera->X(), camera->MaximalXPosition - TouchCamera::kBoundMargin, 1e-3);
}

TEST_F(TouchCameraTest, TheFirstRunSweepGoesFromTheRightBoundToTheLeft) {
    camera->TutorialMove(2);
    EXPECT_FLOAT_EQ(camera->X(), camera->MaximalXPosition);
    run.RunFor(2.1);
    EXPECT_FLOAT_EQ(camera->X(), camera->MinimalXPosition);
}

TEST_F(TouchCameraTest, AScreenWiderThanTheMapLeavesNothingToDrag) {
    camera->camOffset = 10;
    camera->ComputeBounds();
    EXPECT_EQ(camera->MaximalXPosition, camera->MinimalXPosition);
    camera->GoToPosition(0.1f, 30, {});
    run.RunFor(0.3);
    EXPECT_FLOAT_EQ(camera->X(), camera->MinimalXPosition);
}

}  // namespace
}  // namespace Brisolo::Utils
