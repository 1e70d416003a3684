// Pixels the SDL backend writes onto its target itself: a copy of one colour put down as runs of rows
// makes, to the bit, what putting down the copy's pixels makes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/sdl/SurfaceBlend.h"

namespace engine {
namespace {

constexpr int kWidth = 24, kHeight = 12;

// A target of varied pixels, as a plain surface the blend functions write (they need no SDL calls).
struct Target {
    std::vector<std::uint32_t> pixels;
    SDL_PixelFormat format{};
    SDL_Surface surface{};
    Target() : pixels(kWidth * kHeight) {
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFFu);
        format.format = SDL_PIXELFORMAT_ARGB8888;
        surface.format = &format;
        surface.w = kWidth;
        surface.h = kHeight;
        surface.pitch = kWidth * 4;
        surface.pixels = pixels.data();
    }
};

TEST(SurfaceBlendTest, RunsOfOneColourMakeWhatItsCopyMakes) {
    // A rounded-looking outline with an empty row, placed partly off the target.
    const std::vector<RowSpan> runs{{3, 7}, {1, 9}, {0, 10}, {0, 0}, {0, 10}, {2, 8}};
    struct Case {
        std::uint32_t pixel;  // premultiplied
        int x, y;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {0xFF3A7BC8, 2, 1, {0, 0, kWidth, kHeight}},
        {0x80402010, 5, 3, {0, 0, kWidth, kHeight}},
        {0x19101010, -3, -2, {0, 0, kWidth, kHeight}},
        {0xC0A08060, 18, 8, {0, 0, kWidth, kHeight}},
        {0x80402010, 4, 2, {6, 3, 5, 3}},
        {0xFF102030, 4, 2, {0, 4, kWidth, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> copy(10 * runs.size(), 0);
        for (std::size_t row = 0; row < runs.size(); ++row) {
            for (int x = runs[row].start; x < runs[row].end; ++x)
                copy[row * 10 + static_cast<std::size_t>(x)] = c.pixel;
        }
        Target byRuns, byCopy;
        FillSpansOnto(byRuns.surface, c.clip, runs, c.pixel, c.x, c.y);
        BlitOnto(byCopy.surface, c.clip, copy.data(), 10, static_cast<int>(runs.size()), c.x, c.y, false);
        EXPECT_EQ(byRuns.pixels, byCopy.pixels)
            << std::hex << c.pixel << " at " << std::dec << c.x << "," << c.y;
        EXPECT_NE(byRuns.pixels, Target().pixels);
    }
}

}  // namespace
}  // namespace engine
