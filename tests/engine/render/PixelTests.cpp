// Draws into a real SDL window (the offscreen video driver needs no display) and checks coarse
// properties of what came out, never exact pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/app/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/render/text/TextBlock.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using render_test::SolidSprite;

// Each two of these colours differ by more than 140 in some channel, far beyond the tolerance of
// Near, so a pixel can't pass for two of them.
constexpr Rgba8 kCream{251, 232, 204, 255};
constexpr Rgba8 kTomato{232, 85, 61, 255};
constexpr Rgba8 kSky{90, 169, 230, 255};

// Compares channel by channel, with the tolerance itself still allowed. Alpha is left out, so this
// can't tell a clear pixel from an opaque one.
bool Near(const Rgba8& a, const Rgba8& b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The share of pixels of a region that pass `test`.
double Share(const Bitmap& image, int x0, int y0, int x1, int y1,
             const std::function<bool(const Rgba8&)>& test) {
    // The region is half open: x1 and y1 are not sampled. An empty region gives 0 rather than
    // dividing by zero. The caller must keep the region inside the image, since nothing is clamped
    // here.
    int hits = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++total) hits += test(image.At(x, y)) ? 1 : 0;
    }
    return total ? static_cast<double>(hits) / total : 0;
}

// Builds the real chain in the order its parts need: screen service, window, backend for that
// window, then the renderer that takes the backend over. The screen gets its size last, once the
// renderer can tell how large its output is.
class PixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument of 0 keeps a driver already chosen in the environment, so a run can
        // still be sent to a real display. It has to be set before the platform is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine.SetService(std::make_shared<Screen>());
        std::string error;
        platform = SdlPlatform::Create(engine, WindowSize{}, error);
        // A machine without usable video skips the test instead of failing it. From here on the
        // window exists, so a missing backend is a real failure.
        if (!platform) GTEST_SKIP() << "no SDL video: " << error;
        auto backend = SdlRenderBackend::CreateForWindow(platform->Window(), error);
        ASSERT_TRUE(backend) << error;
        renderer = std::make_unique<Renderer>(engine, std::move(backend),
                                              std::filesystem::path(BRISOLO_BUILT_ASSETS) / "fonts");
        const RenderBackend::Size size = renderer->OutputSize();
        // Cameras convert with the screen's size, so it must match the true output or the sampled
        // places would miss what was drawn.
        engine.Service<Screen>()->Set(size.width, size.height, 96);
    }

    SpriteRenderer& AddSprite(Rgba8 colour, Vec2 position, int order) {
        SceneObject& object = engine.CreateObject("Sprite");
        object.transform.localPosition = {position.x, position.y, 0};
        auto& sprite = *object.AddComponent<SpriteRenderer>();
        sprite.sprite = SolidSprite(colour);  // 100 px, one unit
        sprite.sortingOrder = order;
        return sprite;
    }

    Engine engine;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Renderer> renderer;  // declared after the window, so it goes first
};

TEST_F(PixelTest, SpritesAndALabelShowWhereTheyShould) {
    const RenderBackend::Size size = renderer->OutputSize();
    Camera& camera = *engine.CreateObject("Camera").AddComponent<Camera>();
    // The view is twice this size high, that is height / 100 units. With 720 pixels that is 3.6,
    // or 7.2 units from top to bottom, which makes a 100 pixel sprite cover just 100 pixels.
    camera.orthographicSize = static_cast<float>(size.height) / 200;  // 100 px per unit
    camera.backgroundColor = {kCream.r / 255.0f, kCream.g / 255.0f, kCream.b / 255.0f, 1};
    // One unit wide, it spans x from -2.5 to -1.5; the sky sprite spans -2 to -1. Both stay left
    // of the window's centre, clear of the label.
    AddSprite(kTomato, {-2, 0}, 0);
    AddSprite(kSky, {-1.5f, 0}, 1);  // over the tomato's right half

    TextBlock label;
    TextStyle style;
    style.size = 48;
    style.color = {0.23f, 0.16f, 0.125f, 1};
    label.SetStyle(style);
    // Bold markup next to a four-byte character covers styled text and a colour glyph in one
    // label; the two are told apart by colour further down.
    label.SetText("<b>Brisolo</b> \xF0\x9F\x8D\x94");
    const Rect labelBox{static_cast<float>(size.width) / 2 + 50, 40, 400, 80};
    // The pass refers to the label and its box, so both must outlive the subscription. Declared
    // after them, it is destroyed first.
    Subscription ui = renderer->AddDrawPass(100, "ui", [&](Renderer& r) { label.Draw(r, labelBox, 1); });

    engine.Step(1.0 / 60);
    Bitmap frame;
    std::string error;
    ASSERT_TRUE(renderer->CaptureFrame(frame, error)) << error;
    ASSERT_EQ(frame.Width(), size.width);

    const Vec2 tomato = camera.WorldToScreen({-2, 0});
    const int cx = static_cast<int>(tomato.x), cy = static_cast<int>(tomato.y);
    auto is = [](Rgba8 colour) { return [colour](const Rgba8& p) { return Near(p, colour); }; };
    // The tomato's left half shows; its right half is under the sky sprite, which ends half a unit later.
    EXPECT_GT(Share(frame, cx - 45, cy - 45, cx - 5, cy + 45, is(kTomato)), 0.9);
    // Sky covers cx to cx + 100; the sample stays 5 pixels inside, so soft or shifted edges don't
    // count against it. The next sample starts 5 pixels past that edge.
    EXPECT_GT(Share(frame, cx + 5, cy - 45, cx + 95, cy + 45, is(kSky)), 0.9);
    EXPECT_GT(Share(frame, cx + 105, cy - 45, cx + 200, cy + 45, is(kCream)), 0.9);
    EXPECT_GT(Share(frame, 0, 0, 100, 100, is(kCream)), 0.99);

    const int lx = static_cast<int>(labelBox.x), ly = static_cast<int>(labelBox.y);
    // The label's colour comes to about (59, 41, 32), well under these limits, while the cream
    // background is far above them.
    auto dark = [](const Rgba8& p) { return p.r < 110 && p.g < 100 && p.b < 90; };
    // The spread between the strongest and weakest channel is 47 for the cream and about 27 for
    // the label's ink, so neither counts as colourful.
    auto colourful = [](const Rgba8& p) {
        return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
    };
    const double ink = Share(frame, lx, ly, lx + 400, ly + 80, dark);
    // The lower bound shows that letters were drawn; the upper one shows that they did not come
    // out as a solid block.
    EXPECT_GT(ink, 0.03);
    EXPECT_LT(ink, 0.6);
    EXPECT_GT(Share(frame, lx, ly, lx + 400, ly + 80, colourful), 0.005);  // the burger
    EXPECT_EQ(Share(frame, lx, ly + 100, lx + 400, ly + 180, dark), 0);    // nothing below the label

    test_support::TempDir dir;
    ASSERT_TRUE(renderer->SaveScreenshot(dir / "shot.png", error)) << error;
    Bitmap saved;
    ASSERT_TRUE(Bitmap::LoadPng(dir / "shot.png", saved, error)) << error;
    EXPECT_EQ(saved.Width(), size.width);
    // 20 pixels left of the tomato's centre lies in the half that the sky sprite leaves uncovered.
    EXPECT_TRUE(Near(saved.At(cx - 20, cy), kTomato));
}

TEST(SoftwareBackendTest, DrawsQuadsMirroredTurnedAndRefilledWithoutAnyDisplay) {
    std::string error;
    auto backend = SdlRenderBackend::CreateSoftware(64, 64, error);
    ASSERT_TRUE(backend) << error;
    // Stretched over 64 pixels, each texel is 4 wide. Samples at 8 and 56 fall on texels 2 and 14,
    // far from the seam at 8 where filtering could mix the colours.
    Bitmap halves(16, 1, kTomato);
    for (int x = 8; x < 16; ++x) halves.At(x, 0) = kSky;
    auto texture = std::make_shared<Texture>(std::move(halves));
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    // The texture corners stay in a fixed order: top left, top right, bottom right, bottom left.
    // Only the positions change, so the order in which a caller lists them mirrors or turns the
    // picture.
    auto quad = [](std::array<Vec2, 4> at) {
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::array<Vertex, 4> vertices;
        for (int i = 0; i < 4; ++i) vertices[i] = {at[i], {1, 1, 1, 1}, uv[i]};
        return vertices;
    };
    // Each call starts a new frame cleared to black, so nothing of an earlier quad can satisfy a
    // later check.
    auto draw = [&](const std::array<Vertex, 4>& vertices) {
        backend->BeginFrame({0, 0, 0, 1});
        backend->DrawTriangles(texture.get(), vertices, indices);
        Bitmap out;
        EXPECT_TRUE(backend->ReadPixels(out, error)) << error;
        return out;
    };
    // Straight: tomato left, sky right, black below.
    Bitmap out = draw(quad({Vec2{0, 0}, Vec2{64, 0}, Vec2{64, 32}, Vec2{0, 32}}));
    EXPECT_TRUE(Near(out.At(8, 16), kTomato));
    EXPECT_TRUE(Near(out.At(56, 16), kSky));
    EXPECT_TRUE(Near(out.At(32, 48), {0, 0, 0, 255}));
    // Mirrored left to right.
    out = draw(quad({Vec2{64, 0}, Vec2{0, 0}, Vec2{0, 32}, Vec2{64, 32}}));
    EXPECT_TRUE(Near(out.At(8, 16), kSky));
    EXPECT_TRUE(Near(out.At(56, 16), kTomato));
    // A quarter turn: the source's top edge runs down the right side.
    out = draw(quad({Vec2{64, 0}, Vec2{64, 64}, Vec2{32, 64}, Vec2{32, 0}}));
    // The texture's left end is now at the top: at y = 8, u is 8 / 64, in the tomato half, and at
    // y = 56 it is in the sky half.
    EXPECT_TRUE(Near(out.At(48, 8), kTomato));
    EXPECT_TRUE(Near(out.At(48, 56), kSky));
    EXPECT_TRUE(Near(out.At(8, 32), {0, 0, 0, 255}));
    // Re-filled pixels are uploaded again.
    texture->Replace(Bitmap(16, 1, kSky));
    out = draw(quad({Vec2{0, 0}, Vec2{64, 0}, Vec2{64, 32}, Vec2{0, 32}}));
    // This spot was tomato in the first drawing of the same quad with the same texture object, so
    // sky here can only come from the new pixels.
    EXPECT_TRUE(Near(out.At(8, 16), kSky));
}

// The plain fill of an opaque background makes exactly the pixels of the blended fill it replaces,
// over a half-drawn frame and inside a clip.
TEST(SoftwareBackendTest, AnOpaqueFillMakesTheSamePixelsAsTheBlendedOne) {
    std::string error;
    const Color colours[] = {{0.98f, 0.91f, 0.8f, 1}, {0.1f, 0.2f, 0.3f, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}};
    for (const Color& colour : colours) {
        Bitmap frames[2];
        for (int way = 0; way < 2; ++way) {
            // A new backend for each way, so that neither fill starts from state the other left
            // behind.
            auto backend = SdlRenderBackend::CreateSoftware(64, 64, error);
            ASSERT_TRUE(backend) << error;
            backend->BeginFrame({0.5f, 0.25f, 0.75f, 1});
            // Half-clear corners in different colours leave varied pixels underneath; a fill that
            // let some of them through would then show.
            const std::array<Vertex, 3> below{Vertex{{0, 0}, {1, 0, 0, 0.5f}, {}},
                                              Vertex{{64, 8}, {0, 1, 0, 0.7f}, {}},
                                              Vertex{{8, 64}, {0, 0, 1, 0.3f}, {}}};
            const std::array<int, 3> triangle{0, 1, 2};
            backend->DrawTriangles(nullptr, below, triangle);
            // The clip spans 4 to 54 across and 6 to 46 down, inside the filled area on all four
            // sides, so both fills are cut by the clip at each edge.
            backend->SetClip(PixelRect{4, 6, 50, 40});
            const PixelRect area{0, 2, 60, 50};
            // The second way names the base class in the call, which bypasses the virtual override
            // and runs the general version.
            if (way == 0)
                backend->FillOpaque(area, colour);
            else
                backend->RenderBackend::FillOpaque(area, colour);  // the quad, blended
            ASSERT_TRUE(backend->ReadPixels(frames[way], error)) << error;
        }
        // An exact comparison, alpha included, with no tolerance: the two ways have to be
        // interchangeable.
        EXPECT_EQ(frames[0].Pixels(), frames[1].Pixels());
    }
}

// The frame's clear waits for the first drawing; an opaque fill of the whole target drawn first is
// the clear. Either way each pixel shows what was drawn last on it.
TEST(SoftwareBackendTest, TheClearIsTheFirstFillOfTheWholeTarget) {
    const Color clear{0.2f, 0.4f, 0.6f, 1}, fill{1, 0.8f, 0, 1};
    // The colour parts are multiples of 0.2, which give whole numbers, such as 0.4 * 255 = 102.
    // That is why exact comparison works here without allowing for rounding.
    const Rgba8 cleared{51, 102, 153, 255}, filled{255, 204, 0, 255};
    const PixelRect all{0, 0, 64, 64}, clip{4, 6, 50, 40}, part{0, 2, 60, 50};
    const auto inside = [](const PixelRect& r, int x, int y) {
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    };
    struct Case {
        const char* name;
        std::function<void(RenderBackend&)> draw;
        std::function<Rgba8(int, int)> expected;
    };
    // A right triangle in the top-left corner whose long side follows x + y = 20.
    const std::array<Vertex, 3> corner{Vertex{{0, 0}, {1, 0, 0, 1}, {}}, Vertex{{20, 0}, {1, 0, 0, 1}, {}},
                                       Vertex{{0, 20}, {1, 0, 0, 1}, {}}};
    const std::array<int, 3> triangle{0, 1, 2};
    const Case cases[] = {
        {"nothing drawn", [](RenderBackend&) {}, [&](int, int) { return cleared; }},
        {"a fill of all", [&](RenderBackend& b) { b.FillOpaque(all, fill); },
         [&](int, int) { return filled; }},
        {"a fill of more than all",
         [&](RenderBackend& b) {
             b.FillOpaque({-5, -5, 80, 80}, fill);
         },
         [&](int, int) { return filled; }},
        {"a fill of all in a clip",
         [&](RenderBackend& b) {
             // Under a clip a fill of everything must not stand in for the clear: pixels outside
             // the clip still have to show the clear colour.
             b.SetClip(clip);
             b.FillOpaque(all, fill);
             // One backend serves all the cases, so the clip is lifted before the next frame
             // begins.
             b.SetClip(std::nullopt);
         },
         [&](int x, int y) { return inside(clip, x, y) ? filled : cleared; }},
        {"a fill of a part", [&](RenderBackend& b) { b.FillOpaque(part, fill); },
         [&](int x, int y) { return inside(part, x, y) ? filled : cleared; }},
        {"a fill of all over a triangle",
         [&](RenderBackend& b) {
             // This drawing comes first, so the fill after it is no longer the frame's first and
             // has to cover the triangle like any other fill.
             b.DrawTriangles(nullptr, corner, triangle);
             b.FillOpaque(all, fill);
         },
         [&](int, int) { return filled; }},
        {"a triangle over a fill of all",
         [&](RenderBackend& b) {
             b.FillOpaque(all, fill);
             b.DrawTriangles(nullptr, corner, triangle);
         },
         [&](int x, int y) {
             // Pixels within 2 of the long side may go either way, so they get a colour with zero
             // alpha, which the loop below takes as a sign to skip them.
             return x + y < 18 ? Rgba8{255, 0, 0, 255} : x + y > 22 ? filled : Rgba8{};
         }},
    };
    std::string error;
    auto backend = SdlRenderBackend::CreateSoftware(64, 64, error);
    ASSERT_TRUE(backend) << error;
    for (const Case& c : cases) {
        // The second frame starts on a target that already holds the first one's pixels, so a
        // clear that was left out would show.
        for (int frame = 0; frame < 2; ++frame) {
            backend->BeginFrame(clear);
            c.draw(*backend);
            Bitmap out;
            // In the case that draws nothing, reading the pixels is the first thing to need the
            // clear, so it must already be visible in what is read.
            ASSERT_TRUE(backend->ReadPixels(out, error)) << error;
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const Rgba8 want = c.expected(x, y);
                    if (want.a == 0) continue;  // the triangle's edge
                    ASSERT_EQ(out.At(x, y), want) << c.name << " at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
