/*
 * Compares pixel colours within a tolerance and measures how much of a frame's area passes a test.
 */
#include "tests/support/FramePixels.h"

#include <algorithm>
#include <cstdlib>

namespace test_support {

// Each channel may differ by up to the tolerance, inclusive; alpha is not compared.
bool Near(const engine::Rgba8& a, const engine::Rgba8& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

double Share(const engine::Bitmap& frame, engine::Rect area,
             const std::function<bool(const engine::Rgba8&)>& test) {
    // Edges are cut to whole pixels and the far ones are exclusive: x 1.5 with width 2 covers
    // pixels 1 and 2.
    const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
    const int x1 = std::min(frame.Width(), static_cast<int>(area.x + area.width));
    const int y1 = std::min(frame.Height(), static_cast<int>(area.y + area.height));
    int hits = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++total) hits += test(frame.At(x, y)) ? 1 : 0;
    }
    // An area with no pixels in the frame gives 0 instead of dividing by zero.
    return total ? static_cast<double>(hits) / total : 0;
}

}  // namespace test_support
