/*
 * Draws triangles in batches through an SDL renderer, with shortcuts for software rendering.
 * BeginFrame sets the viewport and either clears or notes a clear to be done; DrawTriangles
 * uploads the texture if needed, tries a straight quad copy, then a ready-made shape, and
 * otherwise adds to a batch that lasts while the texture stays the same. Drawing order is kept by
 * flushing the batch before a draw that bypasses it or a change of clip, and SDL's own queue
 * before pixels are written straight to the target surface.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/GameArea.h"
#include "engine/render/sdl/LeakCheckPins.h"
#include "engine/render/sdl/SoftwareCopyCache.h"
#include "engine/render/sdl/SurfaceBlend.h"

namespace engine {

// One uploaded texture. The backend destroys what is left when it goes, so a texture that outlives
// its renderer never touches a destroyed SDL_Renderer.
struct SdlRenderBackend::Device final : DeviceTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t upload = 0;  // which upload of its pixels the texture holds
    ~Device() override { Release(); }
    // Clearing the pointer makes a second call do nothing. The backend's destructor releases
    // first, and the Device's own destructor may run much later, when the SDL renderer is gone.
    void Release() {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
};

namespace {

Uint8 ToByte(float value) {
    // Clamped before scaling, so 1.5 gives 255 and -0.2 gives 0; 0.5 gives 127.5, which rounds to
    // 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool Same(float a, float b) {
    // Compares positions in pixels, allowing for the small errors that transforms leave in floats.
    return std::abs(a - b) < 0.01f;
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    std::string name = info.name;
    if (info.flags & SDL_RENDERER_SOFTWARE) name += " (software)";
    return name;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window, std::string& error) {
    // Presents wait for the display where the device can; the window's pacing sleeps otherwise.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    PinLoadedLibrariesForLeakCheck();  // the GL driver the renderer loaded
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateSoftware(int width, int height, std::string& error,
                                                                   bool sdlDrawsAll) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no offscreen surface (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("no software renderer (") + SDL_GetError() + ")";
        // No backend owns the surface yet, so it is freed here; after a success the backend's
        // destructor frees it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, sdlDrawsAll));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool sdlDrawsAll)
    : renderer_(renderer), surface_(surface), name_(RendererName(renderer)), sdlDrawsAll_(sdlDrawsAll) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_ && !sdlDrawsAll_) {
        // A window's surface belongs to SDL and is only borrowed; surface_ is the one this backend
        // frees.
        target_ = surface_ ? surface_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
        copies_ = std::make_unique<SoftwareCopyCache>(renderer_, !target_ || !CanBlitOnto(*target_));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    // The order matters: uploaded textures and ready copies go while the renderer that made them
    // exists, then the renderer, then the surface it draws on. Textures that outlive the backend
    // keep their Device, now holding a null pointer.
    for (auto& weak : devices_) {
        if (auto device = weak.lock()) device->Release();
    }
    copies_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::size_t SdlRenderBackend::ReadyCopies() const {
    // Accelerated renderers have no cache, nor has a backend told to let SDL draw everything.
    return copies_ ? copies_->Count() : 0;
}

RenderBackend::Size SdlRenderBackend::OutputSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

void SdlRenderBackend::SetViewport() {
    const SDL_Rect rect{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    SDL_RenderSetViewport(renderer_, &rect);
}

void SdlRenderBackend::BeginFrame(Color clear) {
    batchTexture_ = nullptr;
    batchVertices_.clear();
    batchIndices_.clear();
    if (copies_) {
        // A window's surface is made again when it is resized.
        if (!surface_) target_ = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
        // The change goes one way: a cache that already makes textures is kept, even if a later
        // surface could be written to directly.
        if (!copies_->MakesTextures() && (!target_ || !CanBlitOnto(*target_)))
            copies_ = std::make_unique<SoftwareCopyCache>(renderer_, true);
        copies_->NewFrame();
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Reset together with SDL's clip, because SetClip returns early on an equal value and would
    // otherwise skip a clip that SDL no longer has.
    clip_.reset();
    // The game draws in its area of the window (the Screen's size); a portrait window shows bars.
    const Size size = OutputSize();
    const GameArea area =
        surface_ ? GameArea{0, 0, size.width, size.height} : GameAreaOf(size.width, size.height);
    viewport_ = {area.x, area.y, area.width, area.height};
    clipArea_ = viewport_;
    const bool bars = area.width != size.width || area.height != size.height;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // SDL_RenderClear ignores the viewport and blackens the whole window, so the game's colour
        // is filled in separately below.
        SDL_RenderClear(renderer_);
        SetViewport();
    }
    const std::array<Uint8, 4> colour{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    if (!bars) {
        // Cleared when the first thing is drawn: a first opaque fill of the whole target is the clear.
        pendingClear_ = colour;
        return;
    }
    SDL_SetRenderDrawColor(renderer_, colour[0], colour[1], colour[2], colour[3]);
    // Blending is off so that a clear colour with alpha replaces the black and is not mixed with
    // it. It is put back because later fills count on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);  // the viewport only
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    Texture::DeviceSlot& slot = texture.Device();
    // A slot filled by another backend holds an upload this one cannot use, so it counts as none.
    auto* device = slot.owner == this ? static_cast<Device*>(slot.texture.get()) : nullptr;
    if (device && device->texture && slot.version == texture.Version()) return device->texture;
    if (!texture.HasPixels()) return nullptr;
    const Bitmap& pixels = texture.Pixels();
    // A new SDL texture is made only when there is none of this size; a label redrawn at the same
    // size keeps its own and gets new pixels.
    if (!device || !device->texture || device->width != pixels.Width() || device->height != pixels.Height()) {
        auto fresh = std::make_shared<Device>();
        fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           pixels.Width(), pixels.Height());
        if (!fresh->texture) {
            Log::Error("A texture of {}x{} could not be made: {}", pixels.Width(), pixels.Height(),
                       SDL_GetError());
            // The slot is left as it was, so the next draw tries again.
            return nullptr;
        }
        fresh->width = pixels.Width();
        fresh->height = pixels.Height();
        SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
        // Entries of destroyed textures pile up until this sweep. The next limit is twice the
        // number of survivors and at least 64: 100 left gives 200, 10 left gives 64, so sweeps
        // grow rarer as the list grows.
        if (devices_.size() >= pruneAt_) {
            std::erase_if(devices_, [](const std::weak_ptr<Device>& weak) { return weak.expired(); });
            pruneAt_ = std::max<std::size_t>(64, devices_.size() * 2);
        }
        devices_.push_back(fresh);
        slot.owner = this;
        slot.texture = fresh;
        device = fresh.get();
    }
    SDL_UpdateTexture(device->texture, nullptr, pixels.Pixels().data(),
                      pixels.Width() * static_cast<int>(sizeof(Rgba8)));
    slot.version = texture.Version();
    // The number grows with each upload and is part of DrawCopy's key, so copies made from earlier
    // pixels no longer match.
    device->upload = ++uploads_;
    return device->texture;
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    // Comes first because the shortcuts below may draw at once, without waiting for a flush.
    ClearIfPending();
    SDL_Texture* device = nullptr;
    if (texture) {
        device = Upload(*texture);
        if (!device) return;
    }
    if (software_ && CopyAlignedQuad(texture, device, vertices, indices)) return;
    if (copies_ && !texture && DrawShape(vertices, indices)) return;
    if (texture != batchTexture_ || device != batchDevice_) {
        Flush();
        batchTexture_ = texture;
        batchDevice_ = device;
    }
    // Indices count from the call's own first vertex: with 4 vertices already batched, 0, 1, 2
    // become 4, 5, 6.
    const int base = static_cast<int>(batchVertices_.size());
    for (const Vertex& v : vertices) {
        batchVertices_.push_back(
            {{v.position.x, v.position.y},
             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
             {v.uv.x, v.uv.y}});
    }
    for (int index : indices) batchIndices_.push_back(base + index);
}

bool SdlRenderBackend::CopyAlignedQuad(const Texture* texture, SDL_Texture* device, std::span<const Vertex> v,
                                       std::span<const int> indices) {
    // Only the quads the renderer makes: corners in order, two triangles, one colour, no turn.
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kQuad))
        return false;
    // The edges from corner 0 to 1 and from 3 to 2 must be level and the other two upright.
    // Mirrored quads pass; one given a quarter turn does not.
    if (!Same(v[0].position.y, v[1].position.y) || !Same(v[3].position.y, v[2].position.y) ||
        !Same(v[0].position.x, v[3].position.x) || !Same(v[1].position.x, v[2].position.x))
        return false;
    for (const Vertex& corner : v) {
        if (!(corner.color == v[0].color)) return false;
    }
    // From here on the quad is dealt with and not passed back, so what was batched earlier goes
    // out first to lie below it.
    Flush();
    const Color& c = v[0].color;
    const SDL_FRect dest{
        std::min(v[0].position.x, v[1].position.x), std::min(v[0].position.y, v[3].position.y),
        std::abs(v[1].position.x - v[0].position.x), std::abs(v[3].position.y - v[0].position.y)};
    if (!device && WritesTarget()) {
        // Placed as SDL places a filled rectangle: cut down to whole pixels, at least one wide.
        const SDL_Rect area{viewport_.x + static_cast<int>(dest.x), viewport_.y + static_cast<int>(dest.y),
                            std::max(static_cast<int>(dest.w), 1), std::max(static_cast<int>(dest.h), 1)};
        SDL_RenderFlush(renderer_);  // what SDL still holds goes below
        // The colour is packed with alpha highest, then red, green and blue: opaque 255, 128, 0
        // becomes 0xFFFF8000.
        BlendFillOnto(*target_, ClipOnTarget(), area,
                      std::uint32_t{ToByte(c.a)} << 24 | std::uint32_t{ToByte(c.r)} << 16 |
                          std::uint32_t{ToByte(c.g)} << 8 | ToByte(c.b));
        return true;
    }
    if (!device) {
        // The fill blends because the draw blend mode rests at BLEND between calls; code that
        // changes it has to put it back.
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderFillRectF(renderer_, &dest);
        return true;
    }
    const int width = texture->Width(), height = texture->Height();
    // Corners 0 and 2 are opposite, so their smallest and largest uv span the source whichever way
    // it is mirrored. In a texture 256 wide, u from 0.25 to 0.5 gives x 64 and width 64.
    const float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
    const float v0 = std::min(v[0].uv.y, v[2].uv.y), v1 = std::max(v[0].uv.y, v[2].uv.y);
    const SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(width))),
                          static_cast<int>(std::lround(v0 * static_cast<float>(height))),
                          static_cast<int>(std::lround((u1 - u0) * static_cast<float>(width))),
                          static_cast<int>(std::lround((v1 - v0) * static_cast<float>(height)))};
    // The corner that shows the source's top-left says which way the quad is mirrored.
    const bool flipX = v[0].position.x > v[1].position.x, flipY = v[0].position.y > v[3].position.y;
    if (copies_ && DrawCopy(*texture, source, dest, flipX, flipY, c)) return true;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(device, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(device, ToByte(c.a));
    SDL_RenderCopyExF(renderer_, device, &source, &dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Triangles carry their colour in their vertices: leave the texture unmodulated for them.
    SDL_SetTextureColorMod(device, 255, 255, 255);
    SDL_SetTextureAlphaMod(device, 255);
    return true;
}

bool SdlRenderBackend::DrawCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dest,
                                bool flipX, bool flipY, const Color& color) {
    // SDL cuts a drawn rectangle's size down to whole pixels; the copy is made at that size.
    const int width = static_cast<int>(dest.w), height = static_cast<int>(dest.h);
    // A picture 0.8 pixels wide is cut to 0 and shows nothing. It counts as handled, since false
    // would send it on to SDL.
    if (width <= 0 || height <= 0) return true;
    // The copy is made from the bitmap itself, so a source that is empty or reaches outside it is
    // refused.
    if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > texture.Width() || source.y + source.h > texture.Height())
        return false;
    // DrawTriangles has just called Upload, which left this backend's Device in the slot; the cast
    // relies on that.
    const auto* device = static_cast<const Device*>(texture.Device().texture.get());
    const std::uint32_t tint = std::uint32_t{ToByte(color.a)} << 24 | std::uint32_t{ToByte(color.r)} << 16 |
                               std::uint32_t{ToByte(color.g)} << 8 | ToByte(color.b);
    // The key holds the upload, source, drawn size, mirroring and tint but not the position, so a
    // sprite that only moves asks for the same copy.
    const SoftwareCopyCache::Copy* copy = copies_->Find(
        {device->upload, source.x, source.y, source.w, source.h, width, height, flipX, flipY, tint},
        texture.Pixels());
    if (!copy) return false;
    // Whole pixels first, as SDL places a rectangle in the viewport, then the visible part's offset.
    const auto whole = [](int origin, float at) {
        // Adding the origin before cutting matters for negative positions: with origin 100 and at
        // -0.5, 99.5 is cut to 99 and gives -1, where cutting -0.5 alone would give 0.
        return static_cast<int>(static_cast<float>(origin) + at) - origin;
    };
    const SDL_Rect at{whole(viewport_.x, dest.x) + copy->x, whole(viewport_.y, dest.y) + copy->y, copy->width,
                      copy->height};
    Show(*copy, at);
    return true;
}

void SdlRenderBackend::Show(const SoftwareCopyCache::Copy& copy, const SDL_Rect& at) {
    if (!copy.width) return;  // nothing of it shows
    if (copy.texture) {
        // Here SDL adds the viewport's origin to the place; the direct writes below have to add it
        // themselves.
        SDL_RenderCopy(renderer_, copy.texture, nullptr, &at);
        return;
    }
    SDL_RenderFlush(renderer_);  // what SDL still holds goes below
    if (!copy.spans.empty()) {
        FillSpansOnto(*target_, ClipOnTarget(), copy.spans, copy.fill, viewport_.x + at.x,
                      viewport_.y + at.y);
        return;
    }
    BlitOnto(*target_, ClipOnTarget(), copy.shown.data(), copy.width, copy.height, viewport_.x + at.x,
             viewport_.y + at.y, copy.opaque);
}

SDL_Rect SdlRenderBackend::ClipOnTarget() const {
    // clipArea_ is already in target pixels, unlike clip_, which counts from the viewport's
    // corner.
    return {clipArea_.x, clipArea_.y, clipArea_.width, clipArea_.height};
}

bool SdlRenderBackend::DrawShape(std::span<const Vertex> vertices, std::span<const int> indices) {
    constexpr int kLargest = 4096;  // a side; larger meshes are drawn as they come
    // An empty call, an incomplete triangle or an index outside the vertices, such as 4 with 4
    // vertices, is not offered to the cache.
    if (vertices.empty() || indices.size() % 3 != 0 ||
        !std::all_of(indices.begin(), indices.end(), [&](int index) {
            return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
        }))
        return false;
    Vec2 low = vertices[0].position, high = low;
    for (const Vertex& v : vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    if (!(high.x - low.x < kLargest && high.y - low.y < kLargest)) return false;  // also refuses NaN
    // SDL fills triangles between whole pixels, each corner cut toward zero: the copy is made
    // of those corners placed from whole pixels, so its pixels are the ones SDL would fill here.
    const float x0 = std::floor(low.x), y0 = std::floor(low.y);
    // With x from 10.3 to 14.2, x0 is 10 and the width is 5 + 1 = 6, while the cut corners lie at
    // 0 and 4.
    const int width = static_cast<int>(std::ceil(high.x - x0)) + 1,
              height = static_cast<int>(std::ceil(high.y - y0)) + 1;
    shapeVertices_.clear();
    for (const Vertex& v : vertices) {
        // Cutting toward zero never goes below the floor, so no corner is negative: -0.5 with x0
        // at -1 is cut to 0 and lands at 1.
        shapeVertices_.push_back(
            {{std::trunc(v.position.x) - x0, std::trunc(v.position.y) - y0},
             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
             {0, 0}});
    }
    const SoftwareCopyCache::Copy* copy = copies_->FindShape(shapeVertices_, indices, width, height);
    if (!copy) return false;  // joins the batch, which goes on if it is untextured too
    Flush();
    const SDL_Rect at{static_cast<int>(x0) + copy->x, static_cast<int>(y0) + copy->y, copy->width,
                      copy->height};
    Show(*copy, at);
    return true;
}

void SdlRenderBackend::Flush() {
    // An empty batch sends nothing, so callers flush without checking. The batch's texture is
    // kept, and more triangles with it can follow.
    if (!batchIndices_.empty()) {
        SDL_RenderGeometry(renderer_, batchDevice_, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size()));
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlRenderBackend::ClearIfPending() {
    if (!pendingClear_) return;
    const std::array<Uint8, 4> colour = *pendingClear_;
    pendingClear_.reset();
    SDL_SetRenderDrawColor(renderer_, colour[0], colour[1], colour[2], colour[3]);
    // The clear ignores the clip too, so a clip set before the first drawing does not narrow a
    // delayed clear.
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::FillOpaque(const PixelRect& area, Color color) {
    // A fill that covers the viewport with no clip narrowing it becomes the clear itself. A clear
    // is pending only when there are no bars, so the viewport is then the whole target. For 1920
    // by 1080, an area at -5, -5 of 1930 by 1090 reaches 1925, 1085 and covers it.
    if (pendingClear_ && clipArea_ == viewport_ && area.x <= 0 && area.y <= 0 &&
        area.x + area.width >= viewport_.width && area.y + area.height >= viewport_.height) {
        pendingClear_ = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
        ClearIfPending();
        return;
    }
    ClearIfPending();
    Flush();
    // Nothing shows through an opaque colour: a plain fill, without reading the pixels below.
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::SetClip(std::optional<PixelRect> clip) {
    if (clip == clip_) return;  // the batch goes on
    clip_ = clip;
    // These triangles were collected under the old clip, which SDL still has set, so they go out
    // before it changes.
    Flush();
    clipArea_ = viewport_;
    if (clip) {
        // SDL's rule: the clip is within the viewport.
        const int x0 = std::max(viewport_.x, viewport_.x + clip->x),
                  y0 = std::max(viewport_.y, viewport_.y + clip->y);
        const int x1 = std::min(viewport_.x + viewport_.width, viewport_.x + clip->x + clip->width);
        const int y1 = std::min(viewport_.y + viewport_.height, viewport_.y + clip->y + clip->height);
        // With a viewport at x 100, 800 wide, a clip at -20, 50 wide, runs from 100 to 130 and
        // leaves 30. A clip wholly outside gets a size of 0, not a negative one.
        clipArea_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderBackend::ReadPixels(Bitmap& out, std::string& error) {
    ClearIfPending();
    Flush();
    const Size size = OutputSize();
    Bitmap image(size.width, size.height);
    // The whole window, bars included.
    SDL_RenderSetViewport(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                                          size.width * static_cast<int>(sizeof(Rgba8)));
    // Put back before the result is looked at, so drawing can go on after a failed read too.
    SetViewport();
    if (read != 0) {
        error = std::string("the frame could not be read back (") + SDL_GetError() + ")";
        return false;
    }
    out = std::move(image);
    return true;
}

void SdlRenderBackend::Present() {
    // A frame in which nothing was drawn still has its clear waiting here.
    ClearIfPending();
    Flush();
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
