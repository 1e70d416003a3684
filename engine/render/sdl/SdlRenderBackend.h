#pragma once
// The SDL_Renderer backend: accelerated when the machine offers it, software otherwise. It can draw
// into a window or into an offscreen surface (pixel tests, benchmarks) with SDL's software renderer.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/SoftwareCopyCache.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    // Null with `error` set when no renderer can be made for the window.
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window, std::string& error);
    // Draws into a surface of its own with the software renderer; needs no display. With
    // `sdlDrawsAll` SDL draws every call itself (no ready copies, no direct writes), to compare with.
    static std::unique_ptr<SdlRenderBackend> CreateSoftware(int width, int height, std::string& error,
                                                            bool sdlDrawsAll = false);

    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Size OutputSize() const override;
    bool DrawsPixels() const override { return true; }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void FillOpaque(const PixelRect& area, Color color) override;
    void SetClip(std::optional<PixelRect> clip) override;
    bool ReadPixels(Bitmap& out, std::string& error) override;
    void Present() override;

    const std::string& Name() const { return name_; }
    // The software renderer's ready copies of drawn sprites and shapes (0 for other renderers).
    std::size_t ReadyCopies() const;

    struct Device;

private:
    void SetViewport();
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool sdlDrawsAll = false);
    // Whether the software renderer's target takes pixels written by the engine itself.
    bool WritesTarget() const { return copies_ && !copies_->MakesTextures(); }
    SDL_Rect ClipOnTarget() const;
    void ClearIfPending();
    void Flush();
    SDL_Texture* Upload(const Texture& texture);
    // SDL's software renderer draws axis-aligned quads as blits far faster than as triangles.
    bool CopyAlignedQuad(const Texture* texture, SDL_Texture* device, std::span<const Vertex> vertices,
                         std::span<const int> indices);
    // Untextured meshes through a ready rasterized copy; false when none can be made.
    bool DrawShape(std::span<const Vertex> vertices, std::span<const int> indices);
    // Puts a ready copy at `at` (in the viewport), straight onto the target where it can.
    void Show(const SoftwareCopyCache::Copy& copy, const SDL_Rect& at);
    bool DrawCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dest, bool flipX,
                  bool flipY, const Color& color);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned when drawing offscreen
    std::string name_;
    PixelRect viewport_;             // a window's game area (the whole of an offscreen surface)
    PixelRect clipArea_;             // on the target: the viewport, cut by the clip
    std::optional<PixelRect> clip_;  // as last set
    SDL_Surface* target_ = nullptr;  // what the software renderer draws on
    bool software_ = false;
    bool sdlDrawsAll_ = false;
    std::optional<std::array<std::uint8_t, 4>> pendingClear_;  // the frame's clear, not made yet
    // Consecutive calls with one texture go to SDL as one batch.
    const Texture* batchTexture_ = nullptr;
    SDL_Texture* batchDevice_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<SDL_Vertex> shapeVertices_;
    std::vector<std::weak_ptr<Device>> devices_;
    std::size_t pruneAt_ = 64;  // forgotten uploads are swept when the list grows past this
    std::uint64_t uploads_ = 0;
    std::unique_ptr<SoftwareCopyCache> copies_;  // the software renderer's only
};

}  // namespace engine
