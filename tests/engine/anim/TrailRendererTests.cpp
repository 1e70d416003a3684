/*
 * Steps a real engine in 60 Hz frames while moving an object, then checks which points its trail
 * has kept. The object moves before each step, so the trail sees the new place in that same frame.
 */
#include "engine/anim/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class TrailRendererTest : public ::testing::Test {
protected:
    void Frames(int count, Vec2 stepPerFrame) {
        for (int i = 0; i < count; ++i) {
            cook.transform.localPosition.x += stepPerFrame.x;
            cook.transform.localPosition.y += stepPerFrame.y;
            engine.Step(kFrame);
        }
    }
    Engine engine;
    SceneObject& cook = engine.CreateObject("Cook");
    TrailRenderer* trail = cook.AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, KeepsRecentPositionsForItsTime) {
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // At 60 frames a second, 0.5 s spans 30 frames, so the last 30 of the 60 points stay, oldest
    // in front: x runs from 6.2 to 12.0.
    Frames(60, {0.2f, 0});  // one point a frame
    ASSERT_EQ(trail->Points().size(), 30u);
    EXPECT_NEAR(trail->Points().back().position.x, 12.0f, 1e-3);
    EXPECT_NEAR(trail->Points().front().position.x, 12.0f - 29 * 0.2f, 1e-3);
    EXPECT_LT(trail->AgeFraction(trail->Points().back()), trail->AgeFraction(trail->Points().front()));
}

TEST_F(TrailRendererTest, SmallMovesAddNoPoint) {
    trail->minVertexDistance = 0.35f;
    // Distance counts from the last kept point: after 0.1, the places 0.2 to 0.4 are within 0.35
    // and 0.5 is the first beyond it.
    Frames(10, {0.1f, 0});
    EXPECT_EQ(trail->Points().size(), 3u);  // at 0.1, 0.5 and 0.9
}

TEST_F(TrailRendererTest, WhenNotEmittingTheTrailFadesOutAndClearEmptiesIt) {
    trail->time = 0.25f;
    Frames(20, {0.2f, 0.1f});
    EXPECT_FALSE(trail->Points().empty());
    trail->emitting = false;
    // A time of 0.25 s is 15 frames, so 16 frames without new points outlast even the newest one.
    Frames(16, {0.2f, 0});
    EXPECT_TRUE(trail->Points().empty());
    trail->emitting = true;
    Frames(5, {0.2f, 0});
    EXPECT_EQ(trail->Points().size(), 5u);
    EXPECT_TRUE(trail->CallMethod("Clear"));
    EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
}  // namespace engine
