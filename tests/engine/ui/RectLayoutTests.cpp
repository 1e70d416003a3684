#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

void ExpectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

Rect Scaled(const Rect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

TEST(CanvasScaleTest, FitsTheReferenceToTheWindow) {
    struct Case {
        Vec2 window;
        float match;
        float scale;
        Vec2 size;
    };
    const std::vector<Case> cases = {
        {{1920, 1080}, 1, 1, {1920, 1080}},
        {{1280, 720}, 1, 2.0f / 3, {1920, 1080}},
        {{1024, 768}, 1, 768.0f / 1080, {1440, 1080}},        // 4:3 keeps the height, narrows
        {{3440, 1440}, 1, 1440.0f / 1080, {2580, 1080}},      // 21:9 keeps the height, widens
        {{1024, 768}, 0, 1024.0f / 1920, {1920, 1440}},       // matching the width instead
        {{1024, 768}, 0.5f, 0.61584f, {1662.77f, 1247.08f}},  // the geometric mean of both scales
    };
    for (const Case& c : cases) {
        const CanvasScale scale = Canvas::ComputeScale(c.window, {1920, 1080}, c.match);
        EXPECT_NEAR(scale.scaleFactor, c.scale, 1e-4f)
            << c.window.x << "x" << c.window.y << " match " << c.match;
        EXPECT_NEAR(scale.size.x, c.size.x, 0.05f);
        EXPECT_NEAR(scale.size.y, c.size.y, 0.05f);
    }
}

// The default: the reference fits whole, so a 1920-wide layout keeps its sides at 4:3.
TEST(CanvasScaleTest, ExpandFitsTheWholeReferenceInEveryShape) {
    const struct {
        Vec2 window;
        Vec2 size;
    } cases[] = {
        {{1920, 1080}, {1920, 1080}},    {{1280, 720}, {1920, 1080}},   // 16:9
        {{1024, 768}, {1920, 1440}},     {{2400, 1080}, {2400, 1080}},  // 4:3 grows taller, 20:9 wider
        {{1080, 1920}, {1920, 3413.3f}},                                // portrait, if a window is one
    };
    for (const auto& c : cases) {
        const CanvasScale scale = Canvas::ComputeScale(c.window, {1920, 1080}, 1, CanvasMatchMode::Expand);
        EXPECT_NEAR(scale.size.x, c.size.x, 0.1f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(scale.size.y, c.size.y, 0.1f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(scale.size.x * scale.scaleFactor, c.window.x, 0.1f);
    }
}

class RectLayoutTest : public UiFixture {};

TEST_F(RectLayoutTest, AnchoredRectanglesFollowTheWindowAtEveryAspect) {
    canvas->screenMatchMode = CanvasMatchMode::MatchWidthOrHeight;  // the canvas keeps 1080 units of height
    SceneObject& root = *canvasObject;
    RectTransform& close = AddRect(root, "Close", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {96, 96});
    RectTransform& bar = AddRect(root, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 120});
    RectTransform& panel = AddBox(root, "Panel", {0.5f, 0.5f}, {0, 50}, {800, 600});
    RectTransform& title =
        AddRect(panel.gameObject(), "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 72});

    // Expected rectangles in canvas units from the top-left, per window; the canvas is 1080 tall.
    struct Case {
        int width, height;
        float canvasWidth;
        Rect close, bar, panel, title;
    };
    const std::vector<Case> cases = {
        {1280,
         720,
         1920,
         {1804, 20, 96, 96},
         {20, 950, 1880, 120},
         {560, 190, 800, 600},
         {584, 214, 752, 72}},
        {1024,
         768,
         1440,
         {1324, 20, 96, 96},
         {20, 950, 1400, 120},
         {320, 190, 800, 600},
         {344, 214, 752, 72}},
        {2560,
         1080,
         2560,
         {2444, 20, 96, 96},
         {20, 950, 2520, 120},
         {880, 190, 800, 600},
         {904, 214, 752, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetWindow(c.width, c.height);
        const float scale = static_cast<float>(c.height) / 1080;
        EXPECT_NEAR(canvas->Scale().size.x, c.canvasWidth, 0.01f);
        ExpectNear(close.ScreenRect(), Scaled(c.close, scale));
        ExpectNear(bar.ScreenRect(), Scaled(c.bar, scale));
        ExpectNear(panel.ScreenRect(), Scaled(c.panel, scale));
        ExpectNear(title.ScreenRect(), Scaled(c.title, scale));
        EXPECT_TRUE(close.ContainsScreenPoint(Centre(close)));
        EXPECT_FALSE(close.ContainsScreenPoint({Centre(close).x - 60 * scale, Centre(close).y}));
    }
}

TEST_F(RectLayoutTest, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform& panel = AddBox(*canvasObject, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 600});
    RectTransform& badge =
        AddRect(panel.gameObject(), "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -40}, {60, 60});
    SceneObject& object = badge.gameObject();
    // Relative to the panel's pivot (its centre): the top-right corner is (400, 300).
    EXPECT_EQ(object.transform.localPosition.xy(), (Vec2{350, 260}));

    // A move of the local position (a transform tween) shows in the anchored position...
    object.transform.localPosition.x += 30;
    EXPECT_EQ(badge.AnchoredPosition(), (Vec2{-20, -40}));
    // ...and a resize of the parent moves the anchored child with its corner.
    panel.SetSizeDelta({1000, 600});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(object.transform.localPosition.xy(), (Vec2{480, 260}));
    EXPECT_EQ(badge.AnchoredPosition(), (Vec2{-20, -40}));
    // The canvas's children sit in window pixels through the world transform (y up).
    EXPECT_EQ(object.WorldPosition(), (Vec2{960 + 480, 540 + 260}));
}

TEST_F(RectLayoutTest, TurnedAndScaledRectanglesHitWhereTheyAreDrawn) {
    RectTransform& card = AddBox(*canvasObject, "Card", {0.5f, 0.5f}, {0, 0}, {400, 100});
    card.gameObject().transform.localRotation = 90;
    card.gameObject().transform.localScale = {0.5f, 1};
    Canvas::ForceUpdateCanvases();
    // Turned upright and halved along its length: 100 wide, 200 tall on the window, centred.
    ExpectNear(card.ScreenRect(), {910, 440, 100, 200});
    EXPECT_TRUE(card.ContainsScreenPoint({960, 450}));
    EXPECT_FALSE(card.ContainsScreenPoint({1100, 540}));
}

TEST_F(RectLayoutTest, WorldCanvasesLieInTheWorldThroughTheMainCamera) {
    engine.CreateObject("Camera").AddComponent<Camera>()->orthographicSize = 5;  // 108 pixels a unit
    SceneObject& customer = engine.CreateObject("Customer");
    customer.transform.localPosition = {2, 1};
    SceneObject& bubble = engine.CreateObject("Bubble", &customer);
    bubble.transform.localScale = {0.01f, 0.01f};
    auto* world = bubble.AddComponent<Canvas>();
    world->renderMode = CanvasRenderMode::WorldSpace;
    world->CanvasRect().SetSizeDelta({200, 100});
    RectTransform& icon = AddBox(bubble, "Icon", {1, 1}, {-25, -25}, {50, 50});
    Canvas::ForceUpdateCanvases();
    ExpectNear(world->CanvasRect().ScreenRect(), {1176 - 108, 432 - 54, 216, 108});
    ExpectNear(icon.ScreenRect(), {1176 + 108 - 54, 432 - 54, 54, 54});
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder().front(), world);

    // Fingers find its widgets where they are drawn.
    icon.gameObject().AddComponent<Image>();
    int clicks = 0;
    auto* button = icon.gameObject().AddComponent<Button>();
    button->onClick.Subscribe(*button, [&clicks] { ++clicks; });
    Tap(Centre(icon));
    Tap(Centre(world->CanvasRect()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui_test
