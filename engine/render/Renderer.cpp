/*
 * Draws a frame by starting it on the backend and running the passes in order; the world pass goes
 * through the enabled cameras and draws the sorted renderables for each. Sprites, fills and shapes
 * end up in DrawTriangles, which counts a mesh and hands it on unless the clip is empty, while an
 * opaque background goes to FillOpaque. The clip stack is shared by the whole frame, so a PushClip
 * needs its PopClip within the same pass.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderable.h"
#include "engine/render/text/TextSystem.h"

namespace engine {
namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// Each corner is mapped on its own, so rotation and skew carry over. They come in the order in
// which DrawQuad assigns texture coordinates.
std::array<Vec2, 4> Corners(const Rect& r, const Affine2D& m) {
    return {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x, r.y + r.height})};
}

}  // namespace

Renderer::Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend, std::filesystem::path fontsDir)
    : engine_(engine),
      backend_(std::move(backend)),
      text_(std::make_unique<TextSystem>(std::move(fontsDir))),
      passes_(std::make_shared<Passes>()) {
    // Added before any other pass, so a later one that also uses kWorldPass as its order draws
    // after the world.
    worldPass_ = AddDrawPass(kWorldPass, "world", [](Renderer& renderer) { renderer.DrawWorld(); });
    engine_.AddFrameSystem(*this);
}

Renderer::~Renderer() {
    // The engine must outlive the renderer, since it is still used here.
    engine_.RemoveFrameSystem(*this);
}

Subscription Renderer::AddDrawPass(int order, std::string name, std::function<void(Renderer&)> draw) {
    auto pass = std::make_shared<Pass>(Pass{order, std::move(name), std::move(draw)});
    auto& list = passes_->list;
    // The upper bound lands after passes of equal order: with orders 0, 10, 10, a new 10 goes to
    // the end and a 5 goes to index 1.
    const auto at =
        std::upper_bound(list.begin(), list.end(), order,
                         [](int value, const std::shared_ptr<Pass>& p) { return value < p->order; });
    list.insert(at, pass);
    // A weak pointer lets the token outlive the renderer; ending it then just sets the flag.
    std::weak_ptr<Passes> weakPasses = passes_;
    return Subscription([weakPasses, pass] {
        // DrawFrame walks a copy of the list, so erasing alone would not stop a pass that is still
        // to come in the current frame.
        pass->removed = true;
        if (auto passes = weakPasses.lock()) std::erase(passes->list, pass);
    });
}

void Renderer::OnRender() {
    // When drawing is skipped, the stats and the last draw order stay as they were.
    if (!backend_->KeepsNothing()) DrawFrame();
    backend_->Present();
}

void Renderer::DrawFrame() {
    stats_ = {};
    clips_.clear();
    clippedAway_ = false;
    backend_->BeginFrame({0, 0, 0, 1});
    // A pass may add or remove passes; this frame draws the ones there were when it began.
    const std::vector<std::shared_ptr<Pass>> passes = passes_->list;
    // The copied pointers keep a pass and its function alive even if it ends its own subscription
    // while drawing.
    for (const auto& pass : passes) {
        if (pass->removed) continue;
        Contain("draw pass " + pass->name, [&] { pass->draw(*this); });
        // A leftover clip would cut off the passes that follow, so the whole target is restored
        // here.
        if (!clips_.empty()) {
            Log::Error("Draw pass {} left {} clip(s) pushed", pass->name, clips_.size());
            clips_.clear();
            ApplyClip();
        }
    }
}

bool Renderer::CaptureFrame(Bitmap& out, std::string& error) {
    // Present is not called, because the pixels have to be read before it.
    DrawFrame();
    return backend_->ReadPixels(out, error);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    Bitmap image;
    // A failed capture stops here, and no file is written.
    return CaptureFrame(image, error) && image.SavePng(file, error);
}

void Renderer::DrawWorld() {
    const RenderRegistry& registry = RenderRegistry::Of(engine_);
    // The order is brought up to date once and shared by all cameras in this pass.
    const std::vector<Renderable*>& order =
        drawList_.Update(registry.renderables, registry.renderablesVersion);
    stats_.renderables = static_cast<int>(order.size());
    for (Camera* camera : Camera::AllCameras()) {
        const PixelRect viewport = camera->PixelRectangle();
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        ++stats_.cameras;
        const Rect area{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                        static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
        // Holds both the background and the renderables inside the camera's viewport.
        PushClip(area);
        if (camera->clearBackground) ClearBackground(viewport, camera->backgroundColor);
        const Affine2D worldToTarget = camera->WorldToScreenMatrix();
        for (Renderable* renderable : order) {
            Contain("Renderable.DrawWorld", [&] { renderable->DrawWorld(*this, worldToTarget); });
        }
        PopClip();
    }
}

void Renderer::ClearBackground(const PixelRect& viewport, Color color) {
    // FillOpaque does not blend, so a translucent background takes the ordinary quad path, which
    // also does the counting.
    if (color.a < 1) {
        FillRect({static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                  static_cast<float>(viewport.width), static_cast<float>(viewport.height)},
                 color);
        return;
    }
    // FillOpaque bypasses DrawTriangles, so the empty-clip check and the mesh count are repeated
    // here.
    if (clippedAway_) return;
    backend_->FillOpaque(viewport, color);
    ++stats_.meshes;
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
    if (clippedAway_) return;
    backend_->DrawTriangles(texture, vertices, indices);
    ++stats_.meshes;
}

void Renderer::DrawQuad(const Texture* texture, const Rect& source, const std::array<Vec2, 4>& corners,
                        Color color) {
    if (clippedAway_) return;
    Vec2 uv0, uv1{1, 1};
    if (texture) {
        // A texture without a size would make the divisions below divide by zero.
        if (texture->Width() <= 0 || texture->Height() <= 0) return;
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // A source at x 32, 16 wide, in a texture 128 wide runs from u 0.25 to 0.375.
        uv0 = {source.x / w, source.y / h};
        uv1 = {(source.x + source.width) / w, (source.y + source.height) / h};
    }
    const std::array<Vertex, 4> vertices{
        Vertex{corners[0], color, {uv0.x, uv0.y}}, Vertex{corners[1], color, {uv1.x, uv0.y}},
        Vertex{corners[2], color, {uv1.x, uv1.y}}, Vertex{corners[3], color, {uv0.x, uv1.y}}};
    DrawTriangles(texture, vertices, kQuadIndices);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& source, const Rect& dest,
                           const Affine2D& toTarget, Color color, bool flipX, bool flipY) {
    std::array<Vec2, 4> c = Corners(dest, toTarget);
    // Swapping corners mirrors the picture while the quad stays in place. With both flips the
    // source's top-left lands on the bottom-right corner, a half turn.
    if (flipX) c = {c[1], c[0], c[3], c[2]};
    if (flipY) c = {c[3], c[2], c[1], c[0]};
    DrawQuad(&texture, source, c, color);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& dest, const Affine2D& toTarget, Color color,
                          bool flipX, bool flipY) {
    if (!sprite.texture) return;
    DrawTexture(*sprite.texture, sprite.rect, dest, toTarget, color, flipX, flipY);
}

void Renderer::DrawSlicedSprite(const Sprite& sprite, const Rect& dest, float borderScale,
                                const Affine2D& toTarget, Color color) {
    if (!sprite.texture) return;
    if (sprite.border.IsZero()) {
        DrawSprite(sprite, dest, toTarget, color);
        return;
    }
    const NineSlice slice = ComputeNineSlice(sprite.rect, sprite.border, dest, borderScale);
    for (int i = 0; i < slice.count; ++i) {
        DrawTexture(*sprite.texture, slice.pieces[i].source, slice.pieces[i].dest, toTarget, color);
    }
}

void Renderer::FillRect(const Rect& rect, Color color, const Affine2D& toTarget) {
    DrawQuad(nullptr, {}, Corners(rect, toTarget), color);
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color, const Affine2D& toTarget) {
    // Half the shorter side is the limit, so neighbouring arcs cannot overlap: a 100 by 20
    // rectangle asked for radius 30 gets 10, and its ends become half circles.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius < 0.5f) {
        FillRect(rect, color, toTarget);
        return;
    }
    if (clippedAway_) return;  // nothing to build
    // A fan around the centre through each corner's arc, clockwise on screen.
    const int segments = std::clamp(static_cast<int>(radius / 2), 4, 16);
    // The centres go clockwise from the top-left, in step with the start angles below.
    const std::array<Vec2, 4> centres{Vec2{rect.x + radius, rect.y + radius},
                                      Vec2{rect.x + rect.width - radius, rect.y + radius},
                                      Vec2{rect.x + rect.width - radius, rect.y + rect.height - radius},
                                      Vec2{rect.x + radius, rect.y + rect.height - radius}};
    std::vector<Vertex> vertices;
    vertices.reserve(2 + 4 * (segments + 1));
    vertices.push_back({toTarget.Apply({rect.x + rect.width / 2, rect.y + rect.height / 2}), color, {}});
    for (int corner = 0; corner < 4; ++corner) {
        // With y growing downwards, pi points left and 1.5 pi points up, so the first arc runs
        // from the left edge to the top edge. Each further corner starts a quarter turn later.
        const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                            static_cast<float>(segments);
            const Vec2 point = centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
            vertices.push_back({toTarget.Apply(point), color, {}});
        }
    }
    std::vector<int> indices;
    const int rim = static_cast<int>(vertices.size()) - 1;
    indices.reserve(static_cast<std::size_t>(rim) * 3);
    for (int i = 0; i < rim; ++i) {
        // The modulo closes the fan. With 4 segments there are 20 rim points, and the last
        // triangle is 0, 20, 1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
    }
    DrawTriangles(nullptr, vertices, indices);
}

void Renderer::PushClip(const Rect& targetRect) {
    // Edges round outwards so partly covered pixels stay visible: x 10.4 with width 5.2 becomes 10
    // to 16.
    int x0 = static_cast<int>(std::floor(targetRect.x)), y0 = static_cast<int>(std::floor(targetRect.y));
    int x1 = static_cast<int>(std::ceil(targetRect.x + targetRect.width));
    int y1 = static_cast<int>(std::ceil(targetRect.y + targetRect.height));
    if (!clips_.empty()) {
        // The top of the stack is already cut to the clips below it, so intersecting with it alone
        // is enough.
        const PixelRect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.width);
        y1 = std::min(y1, outer.y + outer.height);
    }
    // Clips that do not overlap give a size of 0. The entry is pushed all the same, so that the
    // matching PopClip removes the right one.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Error("PopClip without a matching PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        clippedAway_ = false;
        backend_->SetClip(std::nullopt);
        return;
    }
    const PixelRect& clip = clips_.back();
    // An empty clip draws nothing (SDL would read it as no clip at all).
    clippedAway_ = clip.width <= 0 || clip.height <= 0;
    // With an empty clip the backend keeps its previous one, so drawing calls have to check
    // clippedAway_ before they reach it.
    if (!clippedAway_) backend_->SetClip(clip);
}

}  // namespace engine
