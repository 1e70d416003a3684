/*
 * Checks a bitmap's pixel arithmetic on images small enough to work out by hand: blending,
 * resizing and a PNG round trip. Colours are stored unmultiplied, so a half-clear pixel keeps its
 * full colour values.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(BitmapTest, BlendOverMixesByAlphaTintsAndClips) {
    Bitmap canvas(4, 4, {0, 0, 255, 255});
    Bitmap stamp(2, 2, {255, 255, 255, 255});
    stamp.At(0, 0).a = 128;
    canvas.BlendOver(stamp, 3, 3, {1, 0, 0, 1});  // only its top-left pixel lands, half covering
    EXPECT_EQ(canvas.At(3, 3), (Rgba8{128, 0, 127, 255}));
    EXPECT_EQ(canvas.At(2, 2), (Rgba8{0, 0, 255, 255}));

    Bitmap clear(2, 1);
    // 0.5 * 255 is 127.5, which rounds to 128 in both red and alpha; red is not scaled by alpha a
    // second time.
    clear.BlendOver(stamp, -1, 0, {0.5f, 1, 1, 0.5f});  // the stamp's right column lands at x = 0
    EXPECT_EQ(clear.At(0, 0), (Rgba8{128, 255, 255, 128}));
    EXPECT_EQ(clear.At(1, 0), (Rgba8{0, 0, 0, 0}));
}

TEST(BitmapTest, ShrinkingAveragesWithoutDarkeningTransparentEdges) {
    Bitmap pair(2, 2);
    pair.At(0, 0) = pair.At(0, 1) = {255, 0, 0, 255};  // left opaque red, right clear black
    // Colour is weighted by alpha: two opaque and two clear pixels average to alpha 128, but the
    // clear ones add no black, so red stays 255.
    const Bitmap one = pair.Resized(1, 1);
    EXPECT_EQ(one.At(0, 0), (Rgba8{255, 0, 0, 128}));
    const Bitmap wide = pair.Resized(4, 2);
    EXPECT_EQ(wide.At(1, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(wide.At(2, 1).a, 0);
}

TEST(BitmapTest, PngRoundTripsAndBadFilesFailWithAReason) {
    test_support::TempDir dir;
    Bitmap image(3, 2, {10, 20, 30, 40});
    image.At(2, 1) = {250, 240, 230, 255};
    std::string error;
    ASSERT_TRUE(image.SavePng(dir / "a.png", error)) << error;
    Bitmap back;
    ASSERT_TRUE(Bitmap::LoadPng(dir / "a.png", back, error)) << error;
    EXPECT_EQ(back.Pixels(), image.Pixels());
    EXPECT_FALSE(Bitmap::LoadPng(dir / "missing.png", back, error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    EXPECT_FALSE(Bitmap().SavePng(dir / "empty.png", error));
}

}  // namespace
}  // namespace engine
