/*
 * Checks how the game tells tablets from phones and how two camera components act on the answer.
 * One table of screens with expected verdicts feeds both tests: the first asks Util directly, the
 * second gives the same screen to a fresh engine as its Screen service and reads the main camera's
 * size afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/frame/screen/ScreenUtil.h"
#include "game/frame/screen/CameraResize.h"
#include "game/frame/screen/CameraSize.h"

namespace Brisolo {
namespace {

struct ScreenCase {
    int width, height;
    float dpi;
    bool tablet;
};

constexpr ScreenCase kScreens[] = {
    {2048, 1536, 264, true},   // 9.7 in, ratio 1
    {2400, 1080, 400, false},  // 6.6 in, ratio 2
    {1080, 2400, 400, false},  // the same phone held upright
    {1280, 800, 213, true},    // 7.1 in
    {1334, 750, 326, false},   // 4.7 in
    {1920, 1080, 0, true},     // no density: infinitely large
    {0, 0, 0, false},          // no screen at all
    {1920, 0, 160, false},     // no short side: nothing to divide by
};

engine::Screen MakeScreen(const ScreenCase& c) {
    engine::Screen screen;
    screen.Set(c.width, c.height, c.dpi);
    return screen;
}

TEST(TabletTest, DiagonalAboveSixAndAHalfInchesAndLongSideUnderTwiceTheShort) {
    for (const ScreenCase& c : kScreens) {
        EXPECT_EQ(Util::IsTablet(MakeScreen(c)), c.tablet) << c.width << "x" << c.height << " @" << c.dpi;
    }
    EXPECT_NEAR(Util::DeviceDiagonalSizeInInches(MakeScreen(kScreens[0])), 9.7, 0.01);
    EXPECT_NEAR(Util::DeviceDiagonalSizeInInches(MakeScreen(kScreens[1])), 6.57, 0.01);
    EXPECT_TRUE(std::isinf(Util::DeviceDiagonalSizeInInches(MakeScreen(kScreens[5]))));
}

TEST(TabletTest, CamerasFitTheScreenOfTheRun) {
    for (const ScreenCase& c : kScreens) {
        engine::Engine engine;
        engine.SetService(std::make_shared<engine::Screen>(MakeScreen(c)));
        auto* camera = engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 5;

        engine::SceneObject& resizer = engine.CreateObject("Fit");
        // Activated only once both sizes are set, since the check below follows activation with no
        // frame stepped.
        resizer.SetActive(false);
        auto* resize = resizer.AddComponent<CameraResize>();
        resize->phoneSize = 6;
        resize->tabletSize = 7.5f;
        resizer.SetActive(true);
        EXPECT_EQ(camera->orthographicSize, c.tablet ? 7.5f : 6.0f) << c.width << "x" << c.height;

        // Back to 5, so that a write can be told from none: tablets must get 8 and phones keep 5,
        // which also needs the still active resizer not to write again during the step.
        camera->orthographicSize = 5;
        engine.CreateObject("Size").AddComponent<CameraSize>();
        engine.Step(1.0 / 60);
        EXPECT_EQ(camera->orthographicSize, c.tablet ? 8.0f : 5.0f) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace Brisolo
