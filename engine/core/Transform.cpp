/*
 * Builds, chains and inverts the 2D maps that carry points between local and parent space. The
 * columns (a, b) and (c, d) are the images of the local x and y axes.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::FromTransform(const Transform& t) {
    const float radians = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Scale applies before rotation: 90 degrees with scale (2, 1) sends (1, 0) to about (0, 2).
    return {cosine * t.localScale.x, sine * t.localScale.x, -sine * t.localScale.y,
            cosine * t.localScale.y, t.localPosition.x,     t.localPosition.y};
}

// Applies `o` first, then this map.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A collapsed map has no inverse; the answer is the identity.
    if (det == 0) return {};
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
