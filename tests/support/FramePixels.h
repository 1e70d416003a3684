#pragma once
// Coarse looks at a captured frame: colour likeness and the share of an area's pixels that pass a test.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace test_support {

bool Near(const engine::Rgba8& a, const engine::Rgba8& b, int tolerance = 16);
// The share of the pixels of `area` (window pixels, clipped to the frame) that pass `test`.
double Share(const engine::Bitmap& frame, engine::Rect area,
             const std::function<bool(const engine::Rgba8&)>& test);

}  // namespace test_support
