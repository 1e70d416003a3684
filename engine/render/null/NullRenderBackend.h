#pragma once
// The headless backend: draws nothing. Made for a test, it keeps what it was asked to draw in the
// last frame, so the test can read the drawing order, the positions, the colours and the clip of
// every call; a headless run of the game makes one that keeps nothing, and the renderer then skips
// its frames' drawing.
#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    enum class Recording { Calls, Nothing };

    explicit NullRenderBackend(int width = 1920, int height = 1080, Recording recording = Recording::Calls)
        : size_{width, height}, recording_(recording) {}

    struct DrawCall {
        const Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t triangleCount = 0;
        std::optional<PixelRect> clip;
        Rect bounds;  // of the call's vertices, in target pixels
        Color color;  // of its first vertex
    };

    Size OutputSize() const override { return size_; }
    bool DrawsPixels() const override { return false; }
    bool KeepsNothing() const override { return recording_ == Recording::Nothing; }

    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClip(std::optional<PixelRect> clip) override { clip_ = clip; }
    bool ReadPixels(Bitmap& out, std::string& error) override;
    void Present() override { ++presentedFrames_; }

    // The frame being drawn, or the last one once presented.
    const std::vector<DrawCall>& Calls() const { return calls_; }
    std::span<const Vertex> VerticesOf(const DrawCall& call) const {
        return std::span<const Vertex>(vertices_).subspan(call.firstVertex, call.vertexCount);
    }
    std::uint64_t PresentedFrames() const { return presentedFrames_; }

private:
    Size size_;
    Recording recording_;
    std::optional<PixelRect> clip_;
    std::vector<DrawCall> calls_;
    std::vector<Vertex> vertices_;
    std::uint64_t presentedFrames_ = 0;
};

}  // namespace engine
