#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

float UiDrawContext::PixelScale() const {
    return std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
}

}  // namespace engine

namespace engine {

void UiDrawContext::DrawMesh(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) const {
    // The renderer keeps the backend's clip rectangle; an empty one is ours to honour.
    if (clippedAway || indices.empty()) return;
    renderer.Backend().DrawTriangles(texture, vertices, indices);
}

}  // namespace engine
