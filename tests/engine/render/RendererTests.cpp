/*
 * Checks what the renderer sends to its backend for a frame, using a backend that records draw
 * calls instead of drawing. The fixture wires engine, screen, backend and renderer together; a
 * test then sets up cameras, sprites or draw passes, steps the engine once per frame, and reads
 * the recorded calls back. Calls are matched to sprites by texture pointer, and calls without a
 * texture are plain fills such as a camera's background. Expected rectangles are in screen pixels,
 * mostly at 108 pixels per unit: 1080 pixels over the 10 units that a camera of size 5 shows.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using render_test::SolidSprite;

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        engine.SetService(std::make_shared<Screen>());  // 1920x1080
        auto owned = std::make_unique<NullRenderBackend>(1920, 1080);
        // The pointer is taken before ownership moves to the renderer, which the engine in turn
        // holds. It is good only while that renderer lives.
        backend = owned.get();
        renderer = &engine.SetService(std::make_shared<Renderer>(engine, std::move(owned)));
    }

    Camera& MakeCamera(float size = 5) {
        Camera& camera = *engine.CreateObject("Camera").AddComponent<Camera>();
        camera.orthographicSize = size;
        camera.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        return camera;
    }
    SpriteRenderer& MakeSprite(const std::string& name, Vec2 position, int order = 0) {
        SceneObject& object = engine.CreateObject(name);
        object.transform.localPosition = {position.x, position.y, 0};
        auto& sprite = *object.AddComponent<SpriteRenderer>();
        // Each sprite gets a texture of its own, so its pointer is enough to find the sprite's
        // draw calls. At 100 pixels per unit it measures 1 x 0.5 units.
        sprite.sprite = SolidSprite({255, 255, 255, 255}, 100, 50, name);
        sprite.sortingOrder = order;
        return sprite;
    }
    // Draw calls of the last frame that used `texture`.
    std::vector<NullRenderBackend::DrawCall> CallsOf(const Texture* texture) const {
        // The calls are copied out, so the result does not depend on the backend's own list.
        // Passing null collects the untextured fills.
        std::vector<NullRenderBackend::DrawCall> found;
        for (const auto& call : backend->Calls()) {
            if (call.texture == texture) found.push_back(call);
        }
        return found;
    }

    Engine engine;
    NullRenderBackend* backend = nullptr;
    Renderer* renderer = nullptr;
};

TEST_F(RendererTest, PassesDrawInOrderAndEndWithTheirToken) {
    std::vector<std::string> drawn;
    auto record = [&drawn](std::string name) { return [&drawn, name](Renderer&) { drawn.push_back(name); }; };
    // Equal orders run in the order they were added, so "ui" comes before "overlay" at 100. The
    // token must be kept, because the pass ends with it.
    Subscription ui = renderer->AddDrawPass(100, "ui", record("ui"));
    Subscription before = renderer->AddDrawPass(-10, "before", record("before"));
    Subscription overlay = renderer->AddDrawPass(100, "overlay", record("overlay"));
    Subscription broken =
        renderer->AddDrawPass(50, "broken", [](Renderer&) { throw std::runtime_error("boom"); });
    engine.Step(1.0 / 60);
    // The pass that throws at 50 is skipped over: the later ones still run and the frame is still
    // presented.
    EXPECT_EQ(drawn, (std::vector<std::string>{"before", "ui", "overlay"}));
    EXPECT_EQ(backend->PresentedFrames(), 1u);
    drawn.clear();
    ui.Reset();
    engine.Step(1.0 / 60);
    EXPECT_EQ(drawn, (std::vector<std::string>{"before", "overlay"}));
}

TEST_F(RendererTest, EachCameraClearsItsViewportAndDrawsSpritesBackToFront) {
    Camera& camera = MakeCamera(5);  // 108 px per unit
    SpriteRenderer& top = MakeSprite("top", {1, 0}, 5);
    SpriteRenderer& bottom = MakeSprite("bottom", {0, 0}, 0);
    // At order 9 the disabled and the inactive sprite would both be drawn last if they were let
    // through, so they would show up in the count of calls.
    SpriteRenderer& hidden = MakeSprite("hidden", {0, 0}, 9);
    hidden.SetEnabled(false);
    SpriteRenderer& inactive = MakeSprite("inactive", {0, 0}, 9);
    inactive.gameObject().SetActive(false);
    engine.Step(1.0 / 60);

    const auto& calls = backend->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, nullptr);  // the background
    EXPECT_EQ(calls[0].color, camera.backgroundColor);
    ExpectRect(calls[0].bounds, {0, 0, 1920, 1080}, "background");
    EXPECT_EQ(calls[1].texture, bottom.sprite->texture.get());
    EXPECT_EQ(calls[2].texture, top.sprite->texture.get());
    // A 100x50 sprite at 100 px per unit is 1x0.5 units, centred on its object.
    ExpectRect(calls[1].bounds, {960 - 54, 540 - 27, 108, 54}, "bottom");
    // One unit to the right is 108 pixels, and half the sprite's width is 54, so the left edge is
    // at 1014.
    ExpectRect(calls[2].bounds, {960 + 108 - 54, 540 - 27, 108, 54}, "top");
    for (const auto& call : calls) EXPECT_EQ(call.clip, (PixelRect{0, 0, 1920, 1080}));
    EXPECT_EQ(renderer->LastFrameStats().renderables, 2);
    EXPECT_EQ(renderer->LastDrawOrder(), (std::vector<Renderable*>{&bottom, &top}));
}

TEST_F(RendererTest, SpritesFollowRotationScaleTintAndFlips) {
    MakeCamera(5);
    SpriteRenderer& sprite = MakeSprite("s", {0, 0});
    sprite.gameObject().transform.localRotation = 90;
    sprite.gameObject().transform.localScale = {2, 1};
    sprite.color = {1, 0, 0, 0.5f};
    sprite.flipX = true;
    engine.Step(1.0 / 60);
    const auto calls = CallsOf(sprite.sprite->texture.get());
    ASSERT_EQ(calls.size(), 1u);
    // 2 units wide and 0.5 high, turned a quarter: 0.5 wide and 2 high on screen.
    ExpectRect(calls[0].bounds, {960 - 27, 540 - 108, 54, 216}, "turned");
    EXPECT_EQ(calls[0].color, sprite.color);
    // Mirrored, the texture's left edge (u = 0) is on the object's right, which the quarter turn puts
    // at the top of the screen.
    const auto vertices = backend->VerticesOf(calls[0]);
    // Checked as an equivalence, so each of the two texture edges has to be on its own side of the
    // screen's middle line at 540.
    for (const Vertex& v : vertices) {
        EXPECT_EQ(v.position.y < 540, v.uv.x == 0) << v.position.x << "," << v.position.y;
    }
}

TEST_F(RendererTest, SlicedSpritesDrawNinePiecesToTheirSize) {
    MakeCamera(5);
    SpriteRenderer& panel = MakeSprite("panel", {0, 0});
    // The sprite is shared as const, so a copy gets the border. The copy keeps the same texture
    // pointer, by which the calls are found.
    auto sliced = std::make_shared<Sprite>(*panel.sprite);
    sliced->border = {10, 10, 10, 10};
    panel.sprite = sliced;
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {4, 2};
    engine.Step(1.0 / 60);
    const auto calls = CallsOf(sliced->texture.get());
    ASSERT_EQ(calls.size(), 9u);
    // The top-left corner keeps 10 sprite pixels = 0.1 units = 10.8 screen pixels.
    ExpectRect(calls[0].bounds, {960 - 216, 540 - 108, 10.8f, 10.8f}, "corner");
    // The nine pieces together must span the requested 4 units, or 432 pixels, and not the
    // sprite's natural 1 unit.
    float left = 1e9f, right = -1e9f;
    for (const auto& call : calls) {
        left = std::min(left, call.bounds.x);
        right = std::max(right, call.bounds.x + call.bounds.width);
    }
    EXPECT_NEAR(right - left, 4 * 108, 1e-3);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderEachClippedToItsViewport) {
    Camera& main = MakeCamera(5);
    Camera& inset = MakeCamera(5);
    inset.depth = 1;
    // Three quarters of 1920 is 1440, and a quarter of each side is 480 x 270. The view is centred
    // at 1440 + 240 = 1680.
    inset.viewport = {0.75f, 0, 0.25f, 0.25f};
    inset.clearBackground = false;
    main.depth = 0;
    SpriteRenderer& sprite = MakeSprite("s", {0, 0});
    engine.Step(1.0 / 60);
    const auto calls = CallsOf(sprite.sprite->texture.get());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].clip, (PixelRect{0, 0, 1920, 1080}));
    EXPECT_EQ(calls[1].clip, (PixelRect{1440, 0, 480, 270}));
    EXPECT_NEAR(calls[1].bounds.x + calls[1].bounds.width / 2, 1680, 1e-3);
    EXPECT_EQ(CallsOf(nullptr).size(), 1u);  // only the main camera clears
    EXPECT_EQ(renderer->LastFrameStats().cameras, 2);
}

TEST_F(RendererTest, ClipsNestAsIntersectionsAndAnEmptyClipDrawsNothing) {
    Subscription pass = renderer->AddDrawPass(10, "clips", [](Renderer& r) {
        r.PushClip({100, 100, 200, 200});
        // Only the overlap counts: x from 250 to 300 and y from 100 to 150, which is the 50 x 50
        // clip expected below.
        r.PushClip({250, 50, 100, 100});
        r.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
        r.PushClip({0, 0, 10, 10});  // outside the others
        // The overlap is now empty, so this fill never reaches the backend and three calls are
        // recorded for the four fills made.
        r.FillRect({0, 0, 10, 10}, {0, 1, 0, 1});
        r.PopClip();
        r.PopClip();
        // Two pops bring back the first clip whole, not the smaller overlap.
        r.FillRect({0, 0, 10, 10}, {0, 0, 1, 1});
        r.PopClip();
        r.FillRoundedRect({10, 20, 100, 60}, 12, {1, 1, 1, 1});
    });
    engine.Step(1.0 / 60);
    const auto& calls = backend->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].clip, (PixelRect{250, 100, 50, 50}));
    EXPECT_EQ(calls[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(calls[1].clip, (PixelRect{100, 100, 200, 200}));
    EXPECT_EQ(calls[2].clip, std::nullopt);
    ExpectRect(calls[2].bounds, {10, 20, 100, 60}, "rounded");
    // The whole rounded shape arrives as one call; its many triangles show that the corners are
    // really curved.
    EXPECT_GT(calls[2].triangleCount, 16u);
}

TEST_F(RendererTest, APassThatLeavesAClipPushedIsReportedAndTheClipIsDropped) {
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it has to be removed before the test ends.
    const auto listener = Log::AddListener([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Subscription leaky = renderer->AddDrawPass(10, "leaky", [](Renderer& r) { r.PushClip({0, 0, 5, 5}); });
    Subscription after = renderer->AddDrawPass(20, "after", [](Renderer& r) {
        r.FillRect({0, 0, 50, 50}, {});
    });
    engine.Step(1.0 / 60);
    Log::RemoveListener(listener);
    // The second pass would be cut to 5 x 5 if the leftover clip were still in force; it is
    // recorded with no clip at all.
    ASSERT_EQ(backend->Calls().size(), 1u);
    EXPECT_EQ(backend->Calls()[0].clip, std::nullopt);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("leaky"), std::string::npos);
}

TEST_F(RendererTest, HeadlessScreenshotsFailWithAReason) {
    std::string error;
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent/shot.png", error));
    // The reason given must be the headless backend, not the folder that can't be written to.
    EXPECT_NE(error.find("headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
