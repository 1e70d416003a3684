#pragma once
// Colour over a lifetime, shared by particles and trails.
#include "engine/core/Math.h"

namespace engine {

inline Color LerpColor(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
