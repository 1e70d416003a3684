// SDL's software renderer draws sprites and untextured meshes through ready copies at the drawn
// size: where they land, their tint, their padding, what a copy that is used again draws, and that
// copies not drawn any more are let go. Blended rectangles of one colour are written by the backend
// itself, to the bit as SDL fills them.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sdl/SdlRenderBackend.h"

namespace engine {
namespace {

constexpr int kSize = 64;
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
constexpr Rgba8 kBlack{0, 0, 0, 255};

bool Near(const Rgba8& a, const Rgba8& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::array<Vertex, 4> Quad(float x, float y, float width, float height, Color tint = {1, 1, 1, 1}) {
    return {Vertex{{x, y}, tint, {0, 0}}, Vertex{{x + width, y}, tint, {1, 0}},
            Vertex{{x + width, y + height}, tint, {1, 1}}, Vertex{{x, y + height}, tint, {0, 1}}};
}

// A rounded-looking fan of `rim` points around (cx, cy), one translucent colour.
std::vector<Vertex> Fan(float cx, float cy, float radius, Color colour) {
    std::vector<Vertex> fan{Vertex{{cx, cy}, colour, {}}};
    const Vec2 rim[] = {{-1, -0.6f}, {-0.6f, -1}, {0.6f, -1}, {1, -0.6f},
                        {1, 0.6f},   {0.6f, 1},   {-0.6f, 1}, {-1, 0.6f}};
    for (const Vec2& at : rim) fan.push_back({{cx + at.x * radius, cy + at.y * radius}, colour, {}});
    return fan;
}

std::vector<int> FanIndices(int rim) {
    std::vector<int> indices;
    for (int i = 0; i < rim; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
    return indices;
}

class SoftwareCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = SdlRenderBackend::CreateSoftware(kSize, kSize, error);
        ASSERT_TRUE(backend) << error;
    }
    Bitmap Frame(const std::function<void()>& draw) {
        backend->BeginFrame({0, 0, 0, 1});
        draw();
        Bitmap out;
        std::string error;
        EXPECT_TRUE(backend->ReadPixels(out, error)) << error;
        return out;
    }
    // The second frame of `draw`: copies are made the second time they are asked for.
    Bitmap Copied(const std::function<void()>& draw) {
        Frame(draw);
        return Frame(draw);
    }
    std::unique_ptr<SdlRenderBackend> backend;
};

// A scaled sprite covers the whole pixels SDL places it on (position and size cut down), tinted and
// faded by its vertex colour; an opaque sprite faded still blends.
TEST_F(SoftwareCopyTest, AScaledSpriteLandsOnItsPixelsWithItsTint) {
    const auto white = std::make_shared<Texture>(Bitmap(10, 10, {255, 255, 255, 255}));
    struct Case {
        float x, y, width, height;
        Color tint;
        Rgba8 inside;
    };
    const Case cases[] = {
        {5.7f, 3.2f, 40.9f, 20.5f, {1, 1, 1, 1}, {255, 255, 255, 255}},
        {0.4f, 30.0f, 17.0f, 33.99f, {0.5f, 1, 0.25f, 1}, {128, 255, 64, 255}},
        {20.0f, 10.5f, 31.2f, 8.0f, {1, 1, 1, 0.5f}, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        const Bitmap out = Copied(
            [&] { backend->DrawTriangles(white.get(), Quad(c.x, c.y, c.width, c.height, c.tint), kQuad); });
        const int x0 = static_cast<int>(c.x), y0 = static_cast<int>(c.y);
        const int x1 = x0 + static_cast<int>(c.width), y1 = y0 + static_cast<int>(c.height);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                ASSERT_TRUE(Near(out.At(x, y), inside ? c.inside : kBlack))
                    << "at " << x << "," << y << " for the quad at " << c.x << "," << c.y;
            }
        }
    }
}

// Transparent padding around a sprite leaves the target as it was; the visible part lands where it
// is in the sprite, also mirrored.
TEST_F(SoftwareCopyTest, PaddingShowsNothingAndThePictureStaysInPlace) {
    Bitmap padded(16, 16, {0, 0, 0, 0});
    for (int y = 4; y < 8; ++y) {
        for (int x = 2; x < 6; ++x) padded.At(x, y) = {255, 0, 0, 255};  // red at the top left
    }
    const auto texture = std::make_shared<Texture>(std::move(padded));
    const Bitmap straight = Copied([&] { backend->DrawTriangles(texture.get(), Quad(0, 0, 64, 64), kQuad); });
    EXPECT_TRUE(Near(straight.At(14, 22), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(straight.At(40, 40), kBlack));
    EXPECT_TRUE(Near(straight.At(14, 50), kBlack));
    // Mirrored left to right: the red square moves to the top right.
    const Bitmap mirrored = Copied([&] {
        auto quad = Quad(0, 0, 64, 64);
        std::swap(quad[0].position, quad[1].position);
        std::swap(quad[2].position, quad[3].position);
        backend->DrawTriangles(texture.get(), quad, kQuad);
    });
    EXPECT_TRUE(Near(mirrored.At(64 - 14, 22), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(mirrored.At(14, 22), kBlack));
}

// Copies make SDL's pixels within a few levels; drawn again, and shapes made after others, they make
// the pixels a fresh backend makes.
TEST_F(SoftwareCopyTest, DrawingAgainMakesTheSamePixels) {
    Bitmap gradient(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            gradient.At(x, y) = {static_cast<std::uint8_t>(x * 32), static_cast<std::uint8_t>(y * 32), 200,
                                 static_cast<std::uint8_t>(40 + x * 24)};
    }
    const auto texture = std::make_shared<Texture>(std::move(gradient));
    const std::vector<Vertex> small = Fan(10, 10, 6, {0.2f, 0.9f, 0.4f, 0.6f});
    const std::vector<Vertex> big = Fan(33.3f, 30.6f, 28, {0.9f, 0.5f, 0.1f, 0.7f});
    const std::vector<int> indices = FanIndices(8);
    auto scene = [&] {
        backend->DrawTriangles(texture.get(), Quad(3.5f, 40, 50, 21), kQuad);
        backend->DrawTriangles(nullptr, big, indices);
        backend->DrawTriangles(texture.get(), Quad(30, 2.5f, 13, 27, {1, 0.8f, 0.6f, 0.9f}), kQuad);
    };
    // A large shape, then a small one, before the scene's: each is rasterized over what the one
    // before left. Copies are made the second time a frame asks for them; SDL draws the first.
    const std::vector<Vertex> large = Fan(30, 30, 30, {0.1f, 0.1f, 1, 1});
    for (int twice = 0; twice < 2; ++twice) Frame([&] { backend->DrawTriangles(nullptr, large, indices); });
    for (int twice = 0; twice < 2; ++twice) Frame([&] { backend->DrawTriangles(nullptr, small, indices); });
    const Bitmap bySdl = Frame(scene);
    const Bitmap copied = Frame(scene);
    const Bitmap again = Frame(scene);
    std::string error;
    auto fresh = SdlRenderBackend::CreateSoftware(kSize, kSize, error);
    ASSERT_TRUE(fresh) << error;
    backend = std::move(fresh);
    Frame(scene);
    const Bitmap fromFresh = Frame(scene);
    EXPECT_EQ(again.Pixels(), copied.Pixels());
    EXPECT_EQ(fromFresh.Pixels(), copied.Pixels());
    EXPECT_NE(backend->ReadyCopies(), 0u);
    // The copies make SDL's own pixels within a few levels.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            ASSERT_TRUE(Near(copied.At(x, y), bySdl.At(x, y), 8)) << x << "," << y;
    }
    EXPECT_TRUE(Near(copied.At(33, 30), {161, 89, 18, 255}, 4));  // the big shape's colour at 0.7 over black
}

// Bands of opaque colours under what a test draws, so blending meets many target values.
void Bands(RenderBackend& backend) {
    for (int band = 0; band < 8; ++band) {
        const float shade = static_cast<float>(band) / 7;
        backend.FillOpaque({0, band * 8, kSize, 8}, {shade, 1 - shade, 0.5f * shade + 0.2f, 1});
    }
}

// An untextured rectangle, translucent or not, lands on the pixels SDL's own fill covers (placed
// at fractions, partly outside, thinner than a pixel, under a clip) with SDL's colours to the bit.
TEST_F(SoftwareCopyTest, ABlendedRectangleMakesSdlsOwnPixels) {
    std::string error;
    auto bySdl = SdlRenderBackend::CreateSoftware(kSize, kSize, error, true);
    ASSERT_TRUE(bySdl) << error;
    struct Case {
        float x, y, width, height;
        Color colour;
        std::optional<PixelRect> clip;
    };
    const Case cases[] = {
        {3.7f, 2.2f, 40.6f, 30.9f, {0.23f, 0.16f, 0.13f, 0.5f}, std::nullopt},
        {-5.5f, -3.2f, 30, 80, {0.9f, 0.4f, 0.1f, 0.2f}, std::nullopt},
        {50.5f, 10.9f, 30, 0.4f, {0.1f, 0.8f, 0.7f, 0.9f}, std::nullopt},
        {10, 10, 0.3f, 30, {1, 1, 1, 0.01f}, std::nullopt},
        {0, 0, 64, 64, {0.3f, 0.6f, 0.9f, 1}, PixelRect{5, 7, 20, 33}},
        {8.2f, 4.5f, 50, 50, {0.6f, 0.2f, 0.8f, 0.65f}, PixelRect{30, 0, 34, 20}},
    };
    for (const Case& c : cases) {
        Bitmap pictures[2];
        RenderBackend* backends[2] = {bySdl.get(), backend.get()};
        for (int i = 0; i < 2; ++i) {
            backends[i]->BeginFrame({0, 0, 0, 1});
            Bands(*backends[i]);
            backends[i]->SetClip(c.clip);
            backends[i]->DrawTriangles(nullptr, Quad(c.x, c.y, c.width, c.height, c.colour), kQuad);
            backends[i]->SetClip(std::nullopt);
            ASSERT_TRUE(backends[i]->ReadPixels(pictures[i], error)) << error;
        }
        EXPECT_EQ(pictures[1].Pixels(), pictures[0].Pixels()) << "the rectangle at " << c.x << "," << c.y;
    }
}

// Meshes of one colour (drawn as runs of rows), of several colours and with gaps in a row make SDL's
// pixels within a few levels, on the first frame (SDL) and once copied.
TEST_F(SoftwareCopyTest, MeshesOfEveryKindMakeSdlsPixels) {
    std::string error;
    auto bySdl = SdlRenderBackend::CreateSoftware(kSize, kSize, error, true);
    ASSERT_TRUE(bySdl) << error;
    std::vector<Vertex> shaded = Fan(30.4f, 28.7f, 20, {0.2f, 0.5f, 0.9f, 0.8f});
    shaded[0].color = {0.9f, 0.9f, 0.2f, 0.6f};
    const std::vector<Vertex> twoParts{
        {{2, 10}, {0.8f, 0.1f, 0.3f, 1}, {}},  {{20, 10}, {0.8f, 0.1f, 0.3f, 1}, {}},
        {{11, 40}, {0.8f, 0.1f, 0.3f, 1}, {}}, {{40, 10}, {0.8f, 0.1f, 0.3f, 1}, {}},
        {{60, 10}, {0.8f, 0.1f, 0.3f, 1}, {}}, {{50, 40}, {0.8f, 0.1f, 0.3f, 1}, {}}};
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {"opaque", Fan(31.3f, 33.6f, 25, {0.9f, 0.5f, 0.1f, 1}), FanIndices(8)},
        {"translucent", Fan(20.5f, 40.2f, 30, {0.1f, 0.7f, 0.4f, 0.45f}), FanIndices(8)},
        {"shaded", shaded, FanIndices(8)},
        {"two parts", twoParts, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Bitmap reference;
        bySdl->BeginFrame({0, 0, 0, 1});
        Bands(*bySdl);
        bySdl->DrawTriangles(nullptr, c.vertices, c.indices);
        ASSERT_TRUE(bySdl->ReadPixels(reference, error)) << error;
        for (int frame = 0; frame < 3; ++frame) {
            const Bitmap out = Frame([&] {
                Bands(*backend);
                backend->DrawTriangles(nullptr, c.vertices, c.indices);
            });
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x)
                    ASSERT_TRUE(Near(out.At(x, y), reference.At(x, y), 8))
                        << c.name << " in frame " << frame << " at " << x << "," << y;
            }
        }
    }
    EXPECT_NE(backend->ReadyCopies(), 0u);
}

// The clip holds for copies of sprites and of shapes, blended or not.
TEST_F(SoftwareCopyTest, CopiesStayInsideTheClip) {
    const auto white = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}));
    const PixelRect clip{10, 20, 30, 15};
    for (const Color tint : {Color{1, 1, 1, 1}, Color{1, 1, 1, 0.5f}}) {
        const Rgba8 shown = tint.a < 1 ? Rgba8{128, 128, 128, 255} : Rgba8{255, 255, 255, 255};
        // Each covers the whole clip and more.
        const std::function<void()> draws[] = {
            [&] { backend->DrawTriangles(white.get(), Quad(0, 0, 64, 40, tint), kQuad); },
            [&] { backend->DrawTriangles(nullptr, Fan(32, 32, 40, tint), FanIndices(8)); }};
        for (const auto& draw : draws) {
            const Bitmap out = Copied([&] {
                backend->SetClip(clip);
                draw();
                backend->SetClip(std::nullopt);
            });
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const bool inside =
                        x >= clip.x && x < clip.x + clip.width && y >= clip.y && y < clip.y + clip.height;
                    ASSERT_TRUE(Near(out.At(x, y), inside ? shown : kBlack)) << "at " << x << "," << y;
                }
            }
        }
    }
}

// Copies are let go once they are no longer drawn; a fade (a new tint every frame) keeps only its
// latest few.
TEST_F(SoftwareCopyTest, CopiesNotDrawnAnyMoreAreLetGo) {
    const auto texture = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}));
    for (int twice = 0; twice < 2; ++twice) {
        Frame([&] {
            backend->DrawTriangles(texture.get(), Quad(0, 0, 20, 20), kQuad);
            backend->DrawTriangles(nullptr, Fan(30, 30, 10, {1, 0, 0, 0.5f}), FanIndices(8));
        });
    }
    EXPECT_GE(backend->ReadyCopies(), 2u);
    for (int frame = 0; frame < 120; ++frame) {
        const float fade = 1.0f - static_cast<float>(frame) / 200;
        Frame([&] { backend->DrawTriangles(texture.get(), Quad(0, 0, 30, 30, {1, 1, 1, fade}), kQuad); });
    }
    // The fading sprite's own untinted copy and its last tints.
    EXPECT_LE(backend->ReadyCopies(), 4u);
    EXPECT_GE(backend->ReadyCopies(), 2u);
    for (int frame = 0; frame < 60; ++frame) Frame([] {});  // swept every 30 frames
    EXPECT_EQ(backend->ReadyCopies(), 0u);
}

}  // namespace
}  // namespace engine
