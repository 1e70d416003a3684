/*
 * Builds image meshes from an ImageShape and checks their geometry: area, bounds, texture
 * coordinates and the pieces of a sliced sprite. No rendering is involved, since BuildImageMesh
 * returns plain vertices and indices. Positions have y pointing up while texture rows count down
 * from the top, so a higher vertex has the smaller v. A shape takes the sprite as a raw pointer,
 * so each test keeps the owning shared_ptr in a local for as long as it builds the mesh.
 */
#include "engine/ui/ImageMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A 200x100 sprite in the top-left of a 400x400 texture.
std::shared_ptr<Sprite> WideSprite(SpriteBorder border = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<const Texture>(400, 400);
    sprite->rect = {0, 0, 200, 100};
    sprite->border = border;
    return sprite;
}

// Smallest rectangle around the vertices. With no vertices the start values remain and the width
// comes out negative, so call it only for a mesh that has some.
Rect Bounds(const UiMesh& mesh) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UiVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(ImageMeshTest, FillsCoverTheirShareOfTheRectangle) {
    struct Case {
        const char* name;
        FillMethod method;
        // Which edge the fill grows from, with a meaning that depends on the method: 1 is the
        // right for Horizontal and the top for Vertical, while the top is 2 for Radial360.
        int origin;
        float amount;
        float expectedShare;
        Rect expectedBounds;  // in the 100x100 rectangle from -50,-50
    };
    // Area and bounds are both needed. The radial eighth and quarter have the same bounds and
    // differ only in area, while left and right fills have the same area and differ only in
    // bounds.
    const std::vector<Case> cases = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, 0.25f, {-50, -50, 25, 100}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, 0.25f, {25, -50, 25, 100}},
        {"vertical from the bottom", FillMethod::Vertical, 0, 0.5f, 0.5f, {-50, -50, 100, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.3f, 0.3f, {-50, 20, 100, 30}},
        // From six o'clock clockwise: an eighth reaches the bottom-left corner, a quarter nine o'clock.
        {"radial eighth", FillMethod::Radial360, 0, 0.125f, 0.125f, {-50, -50, 50, 50}},
        {"radial quarter", FillMethod::Radial360, 0, 0.25f, 0.25f, {-50, -50, 50, 50}},
        {"radial three eighths", FillMethod::Radial360, 0, 0.375f, 0.375f, {-50, -50, 50, 100}},
        {"radial from the top", FillMethod::Radial360, 2, 0.5f, 0.5f, {0, -50, 50, 100}},
        {"empty", FillMethod::Radial360, 0, 0, 0, {}},
        {"full", FillMethod::Radial360, 0, 1, 1, {-50, -50, 100, 100}},
    };
    for (const Case& c : cases) {
        // Adds the case name to each failure in this pass of the loop.
        SCOPED_TRACE(c.name);
        ImageShape shape;
        shape.rect = {-50, -50, 100, 100};
        shape.type = ImageType::Filled;
        shape.fillMethod = c.method;
        shape.fillOrigin = c.origin;
        shape.fillAmount = c.amount;
        const UiMesh mesh = BuildImageMesh(shape);
        // The rectangle is 100 by 100, so a share of 0.25 is an area of 2500.
        EXPECT_NEAR(mesh.Area(), c.expectedShare * 10000, 0.5f);
        // An empty fill must give no triangles, and it has no bounds to compare.
        if (c.expectedShare == 0) {
            EXPECT_TRUE(mesh.indices.empty());
            continue;
        }
        const Rect bounds = Bounds(mesh);
        EXPECT_NEAR(bounds.x, c.expectedBounds.x, 0.01f);
        EXPECT_NEAR(bounds.y, c.expectedBounds.y, 0.01f);
        EXPECT_NEAR(bounds.width, c.expectedBounds.width, 0.01f);
        EXPECT_NEAR(bounds.height, c.expectedBounds.height, 0.01f);
    }
}

TEST(ImageMeshTest, TextureCoordinatesFollowTheFilledPart) {
    auto sprite = WideSprite();
    ImageShape shape;
    shape.rect = {0, 0, 200, 100};
    shape.sprite = sprite.get();
    shape.type = ImageType::Filled;
    shape.fillMethod = FillMethod::Vertical;
    shape.fillAmount = 0.5f;  // the bottom half of the picture: texture rows 50..100 of 400
    const UiMesh mesh = BuildImageMesh(shape);
    // One quad is enough for a straight fill.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    for (const UiVertex& v : mesh.vertices) {
        // The vertices sit at y = 0 and y = 50, and 25 merely tells them apart. The upper edge
        // shows texture row 50, v = 0.125, and the lower edge row 100, v = 0.25.
        EXPECT_NEAR(v.uv.y, v.position.y > 25 ? 50.0f / 400 : 100.0f / 400, 1e-5f);
        // The sprite covers the left 200 of 400 texels, so u runs from 0 to 0.5 across the full
        // width.
        EXPECT_NEAR(v.uv.x, v.position.x > 100 ? 0.5f : 0.0f, 1e-5f);
    }
}

TEST(ImageMeshTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    auto sprite = WideSprite();
    ImageShape shape;
    shape.rect = {-50, -50, 100, 100};
    shape.sprite = sprite.get();
    shape.preserveAspect = true;
    // The sprite is twice as wide as tall: at the full width of 100 it is 50 high, centred, which
    // leaves 25 free above and below.
    const Rect bounds = Bounds(BuildImageMesh(shape));
    EXPECT_FLOAT_EQ(bounds.x, -50);
    EXPECT_FLOAT_EQ(bounds.y, -25);
    EXPECT_FLOAT_EQ(bounds.width, 100);
    EXPECT_FLOAT_EQ(bounds.height, 50);
}

TEST(ImageMeshTest, SlicedKeepsTheCornersAtTheirSize) {
    auto sprite = WideSprite({20, 10, 30, 40});
    ImageShape shape;
    shape.rect = {0, 0, 500, 300};
    shape.sprite = sprite.get();
    shape.type = ImageType::Sliced;
    const UiMesh mesh = BuildImageMesh(shape);
    // Three columns by three rows, each piece two triangles.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // The pieces must cover the rectangle once, without gaps or overlaps that would change the
    // sum.
    EXPECT_NEAR(mesh.Area(), 500 * 300, 0.5f);
    // The top-left corner piece: 20 wide, 10 tall, at the rectangle's top-left, showing the texture's
    // own top-left corner.
    bool found = false;
    // Relies on each piece having four vertices of its own, with the top-left first and the
    // bottom-right third.
    for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
        const UiVertex& topLeft = mesh.vertices[i];
        const UiVertex& bottomRight = mesh.vertices[i + 2];
        if (topLeft.position == Vec2{0, 300}) {
            found = true;
            // Corners keep the border's size in pixels, 20 by 10, although the rectangle is larger
            // than the sprite.
            EXPECT_EQ(bottomRight.position, (Vec2{20, 290}));
            EXPECT_EQ(topLeft.uv, (Vec2{0, 0}));
            EXPECT_NEAR(bottomRight.uv.x, 20.0f / 400, 1e-6f);
            EXPECT_NEAR(bottomRight.uv.y, 10.0f / 400, 1e-6f);
        }
    }
    // Without this, a mesh with no piece at that corner would pass, as the checks in the loop
    // would never run.
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine
