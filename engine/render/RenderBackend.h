#pragma once
// What a drawing device does: triangles with an optional texture, a clip rectangle, a frame to show
// and a read-back of what was drawn. The SDL backend draws; the null backend only records.
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;  // target pixels, from the top-left
    Color color;    // multiplies the texture (or is the colour without one)
    Vec2 uv;        // normalized texture coordinates, from the top-left
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    struct Size {
        int width = 0, height = 0;
    };
    virtual Size OutputSize() const = 0;
    // Whether textures need pixels: a backend that draws nothing lets labels skip rasterizing.
    virtual bool DrawsPixels() const = 0;
    // Whether nothing drawn is shown or kept (a headless run): the frame's drawing can be skipped.
    virtual bool KeepsNothing() const { return false; }

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Sets every pixel of `area` to the opaque `color` (what a blended fill of it would make, without
    // the blending); the clip still holds. By default the quad is drawn as triangles.
    virtual void FillOpaque(const PixelRect& area, Color color);
    // nullopt: the whole target.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    // Reads what has been drawn since BeginFrame (before Present).
    virtual bool ReadPixels(Bitmap& out, std::string& error) = 0;
    virtual void Present() = 0;
};

}  // namespace engine
