#pragma once
// Local 2D placement of a scene object; world values compose through the parents.
#include "engine/core/Math.h"

namespace engine {

struct Transform {
    Vec3 localPosition;       // z only orders nothing; kept for authored 3D positions
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};
};

// A 2D affine map: world = M * local.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // [a c tx; b d ty]

    static Affine2D FromTransform(const Transform& t);
    Affine2D operator*(const Affine2D& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D Inverse() const;
};

}  // namespace engine
