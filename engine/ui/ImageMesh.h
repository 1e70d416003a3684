#pragma once
// The triangles an image draws, in its own units (y up) with texture coordinates from the texture's
// top-left: the sprite stretched or kept to its aspect, nine-sliced, or filled part way
// (horizontally, vertically, or round like a clock hand). Pure geometry, so it is tested and drawn
// the same way with or without a renderer.
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
const EnumNames<ImageType>& EnumNamesOf(ImageType);
const EnumNames<FillMethod>& EnumNamesOf(FillMethod);

struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void AddQuad(const Rect& rect, const Rect& uv);  // uv from its top-left
    // The covered area, for tests and for skipping empty draws.
    float Area() const;
};

struct ImageShape {
    Rect rect;                       // the widget's rectangle, pivot-relative, y up
    const Sprite* sprite = nullptr;  // none: the rectangle itself, with uv over the unit square
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float borderScale = 1;  // units per sprite pixel for sliced borders
};

UiMesh BuildImageMesh(const ImageShape& shape);

}  // namespace engine
