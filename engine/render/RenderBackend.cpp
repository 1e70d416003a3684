/*
 * Provides the fill for backends without their own: a quad in target pixels, sent to DrawTriangles
 * without a texture.
 */
#include "engine/render/RenderBackend.h"

#include <array>

namespace engine {

void RenderBackend::FillOpaque(const PixelRect& area, Color color) {
    const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
    const float x1 = x0 + static_cast<float>(area.width), y1 = y0 + static_cast<float>(area.height);
    const std::array<Vertex, 4> corners{Vertex{{x0, y0}, color, {0, 0}}, Vertex{{x1, y0}, color, {1, 0}},
                                        Vertex{{x1, y1}, color, {1, 1}}, Vertex{{x0, y1}, color, {0, 1}}};
    // Two triangles that share the diagonal from the top-left to the bottom-right corner.
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, corners, kQuad);
}

}  // namespace engine
