#pragma once
// What a widget needs to draw itself: the renderer, where its own units land on the window and the
// opacity of the fading groups above it.
#include <span>

#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;

struct UiDrawContext {
    Renderer& renderer;
    Affine2D toScreen;         // the widget's pivot-relative units (y up) to window pixels (y down)
    float alpha = 1;           // the product of the fading groups above
    bool clippedAway = false;  // inside a mask that shows nothing

    // Triangles in window pixels, within the current clip.
    void DrawMesh(const Texture* texture, std::span<const Vertex> vertices,
                  std::span<const int> indices) const;

    // Window pixels per unit, for text sharpness and outlines.
    float PixelScale() const;
    // The renderer's own calls take rectangles from their top-left with y down: these two turn the
    // widget's rectangles and mapping into that form.
    Affine2D ToScreenYDown() const { return toScreen * Affine2D{1, 0, 0, -1, 0, 0}; }
    static Rect YDown(const Rect& r) { return {r.x, -(r.y + r.height), r.width, r.height}; }
};

}  // namespace engine
