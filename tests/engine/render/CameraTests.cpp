/*
 * Checks how a camera maps between screen pixels and world units, and how the engine's cameras are
 * chosen and ordered. The fixture gives the engine a screen, on whose size the conversions depend,
 * and then builds cameras as components of new scene objects. The static lookups take no engine
 * argument, so the tests steer them only by creating, disabling and destroying cameras.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // The screen service is set before a test makes its first camera; the raw pointer stays good
    // while the engine holds the service.
    CameraTest() { screen = &engine.SetService(std::make_shared<Screen>()); }

    Camera& MakeCamera(const char* name, Vec2 position, float size) {
        SceneObject& object = engine.CreateObject(name);
        object.transform.localPosition = {position.x, position.y, -10};
        Camera& camera = *object.AddComponent<Camera>();
        camera.orthographicSize = size;
        return camera;
    }

    Engine engine;
    Screen* screen = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldConvertAtTwoScreenSizes) {
    struct Case {
        int width, height;
        float size;
        Vec2 position;
        Vec2 screenPoint;
        Vec2 world;
    };
    const std::vector<Case> cases = {
        // 1080 pixels show 10 units: 108 px per unit; screen y grows down, world y up.
        {1920, 1080, 5, {0, 0}, {960, 540}, {0, 0}},
        {1920, 1080, 5, {0, 0}, {0, 0}, {-960.0f / 108, 5}},
        {1920, 1080, 5, {3, -2}, {1920, 1080}, {3 + 960.0f / 108, -7}},
        // A phone-shaped screen with a larger camera: 2400x1080 at size 8, 67.5 px per unit.
        {2400, 1080, 8, {0, 0}, {0, 0}, {-1200.0f / 67.5f, 8}},
        {2400, 1080, 8, {10, 1}, {1200 + 135, 540 + 67.5f}, {12, 0}},
    };
    for (const Case& c : cases) {
        screen->Set(c.width, c.height, 160);
        Camera& camera = MakeCamera("Camera", c.position, c.size);
        const Vec2 world = camera.ScreenToWorld(c.screenPoint);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.width << "x" << c.height << " at " << c.screenPoint.x;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.width << "x" << c.height << " at " << c.screenPoint.y;
        const Vec2 back = camera.WorldToScreen(world);
        EXPECT_NEAR(back.x, c.screenPoint.x, 1e-2);
        EXPECT_NEAR(back.y, c.screenPoint.y, 1e-2);
        EXPECT_EQ(camera.PixelHeight(), c.height);
        // Removed at once rather than at the next step, so a case never runs beside the camera of
        // the one before.
        engine.DestroyImmediate(&camera.gameObject());
    }
}

TEST_F(CameraTest, ViewportLimitsPixelsAndCentresTheView) {
    Camera& camera = MakeCamera("Camera", {0, 0}, 2);
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};  // the top-right quarter of 1920x1080
    EXPECT_EQ(camera.PixelRectangle(), (PixelRect{960, 0, 960, 540}));
    // The viewport's middle is 960 + 960 / 2 = 1440 across and 540 / 2 = 270 down, so world (0, 0)
    // lands there and not at the screen's centre.
    const Vec2 centre = camera.WorldToScreen({0, 0});
    EXPECT_FLOAT_EQ(centre.x, 1440);
    EXPECT_FLOAT_EQ(centre.y, 270);
    // Half the viewport's height is the orthographic size.
    EXPECT_NEAR(camera.ScreenToWorld({1440, 0}).y, 2, 1e-4);
}

TEST_F(CameraTest, MainNoticesDestroyedAndDisabledCamerasAndSkipsUnmarkedOnes) {
    Camera& overlay = MakeCamera("Overlay", {0, 0}, 5);
    overlay.mainCamera = false;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("First", {0, 0}, 5);
    Camera& second = MakeCamera("Second", {0, 0}, 5);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second);  // the answer sticks while it stays valid
    engine.Destroy(&second.gameObject());
    // The step lets the requested destruction take effect before the main camera is asked for
    // again.
    engine.Step(1.0 / 60);
    EXPECT_EQ(Camera::Main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreInDepthOrderThenCreationOrder) {
    Camera& a = MakeCamera("A", {0, 0}, 5);
    Camera& b = MakeCamera("B", {0, 0}, 5);
    Camera& c = MakeCamera("C", {0, 0}, 5);
    a.depth = 2;
    b.depth = -1;
    c.depth = 2;
    // b has the lowest depth, -1; a and c tie at 2, so a comes first because it was made first.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));
}

}  // namespace
}  // namespace engine
