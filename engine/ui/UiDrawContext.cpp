/*
 * Gives widgets their pixel scale and passes their triangles to the renderer unless a mask hides
 * them.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

float UiDrawContext::PixelScale() const {
    // The determinant is the area scale, so its root is the length scale: 2 by 2 gives 4, then 2.
    return std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
}

void UiDrawContext::DrawMesh(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) const {
    if (clippedAway || indices.empty()) return;
    renderer.DrawTriangles(texture, vertices, indices);
}

}  // namespace engine
