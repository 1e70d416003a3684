#pragma once
// The drawing service. Every frame (as the last frame system) it draws its passes in order: the
// world pass (each enabled camera, in depth order, draws the enabled renderables sorted by layer,
// order, group and creation), then whatever other passes were added (the UI's canvases). Passes
// and the drawing calls below work in target pixels from the top-left; an Affine2D maps the
// caller's own units (a rotated or scaled widget, the world through a camera) into them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderable;
class TextSystem;

class Renderer final : public FrameSystem {
public:
    // Fonts are looked up in `fontsDir`; without it (or without the files) text lays out with
    // approximate metrics and draws nothing.
    Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend, std::filesystem::path fontsDir = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend& Backend() { return *backend_; }
    // Swaps the drawing device; the old one is destroyed at once (before its window goes).
    void ReplaceBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
    TextSystem& Text() { return *text_; }
    RenderBackend::Size OutputSize() const { return backend_->OutputSize(); }

    // ---- frame
    static constexpr int kWorldPass = 0;
    // Adds a pass drawn each frame after those of a lower order (and after earlier ones of the same
    // order). The pass ends with the returned token.
    [[nodiscard]] Subscription AddDrawPass(int order, std::string name, std::function<void(Renderer&)> draw);
    void OnRender() override;  // draws the frame and shows it
    // Draws the frame without showing it.
    void DrawFrame();
    // Draws the frame and reads it back (the headless backend cannot).
    bool CaptureFrame(Bitmap& out, std::string& error);
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

    struct FrameStats {
        int cameras = 0;
        int renderables = 0;  // listed for drawing
        int meshes = 0;       // quads, shapes and meshes submitted
    };
    const FrameStats& LastFrameStats() const { return stats_; }
    // The renderables of the last world pass, back to front.
    const std::vector<Renderable*>& LastDrawOrder() const { return drawList_.Order(); }

    // ---- drawing (always through these, not the backend, so empty clips and the stats hold)
    // Any mesh: triangles of `indices` over `vertices` (target pixels), textured or plain.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // `corners` are where the source's top-left, top-right, bottom-right and bottom-left go.
    // Without a texture the quad is filled with `color`.
    void DrawQuad(const Texture* texture, const Rect& source, const std::array<Vec2, 4>& corners,
                  Color color);
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest,
                     const Affine2D& toTarget = {}, Color color = {}, bool flipX = false, bool flipY = false);
    void DrawSprite(const Sprite& sprite, const Rect& dest, const Affine2D& toTarget = {}, Color color = {},
                    bool flipX = false, bool flipY = false);
    // Nine-sliced; `borderScale` turns sprite pixels into the destination's units.
    void DrawSlicedSprite(const Sprite& sprite, const Rect& dest, float borderScale,
                          const Affine2D& toTarget = {}, Color color = {});
    void FillRect(const Rect& rect, Color color, const Affine2D& toTarget = {});
    void FillRoundedRect(const Rect& rect, float radius, Color color, const Affine2D& toTarget = {});

    // Clipping in target pixels; nested clips intersect.
    void PushClip(const Rect& targetRect);
    void PopClip();

private:
    struct Pass {
        int order = 0;
        std::string name;
        std::function<void(Renderer&)> draw;
        bool removed = false;
    };
    struct Passes {
        std::vector<std::shared_ptr<Pass>> list;
    };

    void DrawWorld();
    // A camera's background: a plain fill when it is opaque, a blended one otherwise.
    void ClearBackground(const PixelRect& viewport, Color color);
    void ApplyClip();

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<TextSystem> text_;
    std::shared_ptr<Passes> passes_;
    Subscription worldPass_;
    std::vector<PixelRect> clips_;
    bool clippedAway_ = false;
    FrameStats stats_;
    DrawList drawList_;
};

}  // namespace engine
