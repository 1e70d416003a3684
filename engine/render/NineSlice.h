#pragma once
// Splits a sprite drawn into a rectangle into up to nine pieces: the corners keep their size, the
// edges stretch along one axis and the centre along both. Rectangles here run from the top-left.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SlicePiece {
    Rect source;  // texture pixels
    Rect dest;    // destination units
};

struct NineSlice {
    std::array<SlicePiece, 9> pieces;
    int count = 0;
};

// `borderScale` turns sprite pixels into destination units for the borders. Borders that do not fit
// the destination shrink in proportion, so a small panel stays closed; empty pieces are left out.
NineSlice ComputeNineSlice(const Rect& source, const SpriteBorder& border, const Rect& dest,
                           float borderScale);

}  // namespace engine
