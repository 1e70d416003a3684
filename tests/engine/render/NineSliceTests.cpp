#include "engine/render/NineSlice.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

float Area(const NineSlice& slice, bool source) {
    float area = 0;
    for (int i = 0; i < slice.count; ++i) {
        const Rect& r = source ? slice.pieces[i].source : slice.pieces[i].dest;
        area += r.width * r.height;
    }
    return area;
}

TEST(NineSliceTest, CornersKeepTheirSizeEdgesAndCentreStretch) {
    // A 100x60 sprite at (10, 20) with borders l=10 t=20 r=30 b=5, drawn into 400x200 at twice the border
    // size.
    const NineSlice slice = ComputeNineSlice({10, 20, 100, 60}, {10, 20, 30, 5}, {0, 0, 400, 200}, 2);
    ASSERT_EQ(slice.count, 9);
    // Row-major from the top-left.
    EXPECT_EQ(slice.pieces[0].source, (Rect{10, 20, 10, 20}));
    EXPECT_EQ(slice.pieces[0].dest, (Rect{0, 0, 20, 40}));
    EXPECT_EQ(slice.pieces[2].source, (Rect{80, 20, 30, 20}));
    EXPECT_EQ(slice.pieces[2].dest, (Rect{340, 0, 60, 40}));
    EXPECT_EQ(slice.pieces[4].source, (Rect{20, 40, 60, 35}));
    EXPECT_EQ(slice.pieces[4].dest, (Rect{20, 40, 320, 150}));
    EXPECT_EQ(slice.pieces[8].dest, (Rect{340, 190, 60, 10}));
    EXPECT_FLOAT_EQ(Area(slice, false), 400 * 200);
    EXPECT_FLOAT_EQ(Area(slice, true), 100 * 60);
}

TEST(NineSliceTest, BordersWiderThanTheDestinationShrinkInProportion) {
    const NineSlice slice = ComputeNineSlice({0, 0, 96, 96}, {48, 48, 48, 48}, {0, 0, 50, 200}, 1);
    // No centre column is left: two columns of 25, three rows; the middle row, which the sprite's
    // meeting borders do not have, stretches the pixel line where they meet.
    ASSERT_EQ(slice.count, 6);
    EXPECT_EQ(slice.pieces[0].dest, (Rect{0, 0, 25, 48}));
    EXPECT_EQ(slice.pieces[1].dest, (Rect{25, 0, 25, 48}));
    EXPECT_EQ(slice.pieces[2].dest, (Rect{0, 48, 25, 104}));
    EXPECT_EQ(slice.pieces[2].source, (Rect{0, 47.5f, 48, 1}));
    EXPECT_FLOAT_EQ(Area(slice, false), 50 * 200);
}

TEST(NineSliceTest, ZeroBordersGiveTheWholeSpriteOnce) {
    const NineSlice slice = ComputeNineSlice({5, 5, 40, 30}, {}, {1, 2, 80, 60}, 1);
    ASSERT_EQ(slice.count, 1);
    EXPECT_EQ(slice.pieces[0].source, (Rect{5, 5, 40, 30}));
    EXPECT_EQ(slice.pieces[0].dest, (Rect{1, 2, 80, 60}));
}

}  // namespace
}  // namespace engine
