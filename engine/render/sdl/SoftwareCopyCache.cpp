#include "engine/render/sdl/SoftwareCopyCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/sdl/SurfaceBlend.h"

namespace engine {
namespace {

// A copy not drawn in this many frames is dropped (a tinted one or a shape after kKeepTinted); more than
// kBudget bytes drops every copy the current frame has not drawn.
constexpr std::uint64_t kKeepFrames = 30;
constexpr std::uint64_t kKeepTinted = 2;
constexpr std::size_t kBudget = std::size_t{128} << 20;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr NewSurface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

void Mirror(SDL_Surface& surface, bool flipX, bool flipY) {
    if (flipX) {
        for (int y = 0; y < surface.h; ++y) std::reverse(Row(surface, y), Row(surface, y) + surface.w);
    }
    if (flipY) {
        for (int y = 0; y < surface.h / 2; ++y)
            std::swap_ranges(Row(surface, y), Row(surface, y) + surface.w, Row(surface, surface.h - 1 - y));
    }
}

// The smallest rectangle holding every pixel that is not fully transparent (empty when none is).
SDL_Rect Visible(SDL_Surface& surface) {
    int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface.h; ++y) {
        const std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    return x1 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The runs of a copy whose visible pixels are all `colour`, one run a row (a convex mesh of one
// colour); none when it is not such a copy.
std::vector<RowSpan> OneColourRuns(const std::vector<std::uint32_t>& pixels, int width, int height,
                                   std::uint32_t& colour) {
    std::vector<RowSpan> runs;
    const auto first = std::find_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24; });
    if (first == pixels.end()) return runs;
    colour = *first;
    runs.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        int x = 0;
        while (x < width && (row[x] >> 24) == 0) ++x;
        const int start = x;
        while (x < width && row[x] == colour) ++x;
        const int end = x;
        while (x < width && (row[x] >> 24) == 0) ++x;
        if (x != width) return {};  // another colour, or a second run
        runs.push_back({start, end});
    }
    return runs;
}

// What SDL's tinting blitter makes of a pixel before blending it.
std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= (((pixel >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255) << shift;
    }
    return out;
}

// Drops the copies of `copies` last drawn before `frame` that `drop` allows; answers the bytes freed.
template <class Map, class Filter>
std::size_t DropUnused(Map& copies, std::uint64_t frame, Filter drop) {
    std::size_t freed = 0;
    std::erase_if(copies, [&](auto& entry) {
        if (entry.second.lastUsed >= frame || !drop(entry.first)) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        freed += entry.second.bytes;
        return true;
    });
    return freed;
}

}  // namespace

std::size_t SoftwareCopyCache::ShapeHash::operator()(const Shape& shape) const {
    std::size_t hash = std::size_t(shape.width) * 1000003u ^ std::size_t(shape.height);
    for (std::uint32_t value : shape.vertices) hash = hash * 1000003u ^ value;
    for (int index : shape.indices) hash = hash * 31u ^ std::size_t(index);
    return hash;
}

std::size_t SoftwareCopyCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.source);
    for (std::size_t part : {std::size_t(key.x), std::size_t(key.y), std::size_t(key.sourceWidth),
                             std::size_t(key.sourceHeight), std::size_t(key.width), std::size_t(key.height),
                             std::size_t(key.flipX) * 2 + std::size_t(key.flipY), std::size_t(key.tint)}) {
        hash = hash * 1000003u ^ part;
    }
    return hash;
}

SoftwareCopyCache::~SoftwareCopyCache() {
    DropUnused(copies_, ~std::uint64_t{0}, [](const Key&) { return true; });
    DropUnused(shapes_, ~std::uint64_t{0}, [](const Shape&) { return true; });
    if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
    if (scratch_) SDL_FreeSurface(scratch_);
}

bool SoftwareCopyCache::SeenBefore(std::size_t hash) {
    if (seenLastFrame_.contains(hash) || !seen_.insert(hash).second) return true;
    return false;
}

const SoftwareCopyCache::Copy* SoftwareCopyCache::Find(const Key& key, const Bitmap& pixels, bool always) {
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    Copy copy;
    if (key.tint == kNoTint) {
        // Made the second time it is asked for: a size that changes every frame (a pulse, a
        // zoom) is left to SDL, which draws it once for less than a copy costs to make.
        if (!always && !SeenBefore(KeyHash{}(key))) return nullptr;
        if (!Make(key, pixels, copy)) return nullptr;
        return Keep(key, std::move(copy));
    }
    // SDL's tinting is so slow that a tinted copy pays at once, even for a fade.
    Key plainKey = key;
    plainKey.tint = kNoTint;
    const Copy* plain = Find(plainKey, pixels, true);
    if (!plain || !plain->width) return plain;
    if (!MakeTinted(key.tint, *plain, copy)) return nullptr;
    return Keep(key, std::move(copy));
}

const SoftwareCopyCache::Copy* SoftwareCopyCache::Keep(const Key& key, Copy copy) {
    copy.lastUsed = frame_;
    bytes_ += copy.bytes;
    if (bytes_ > kBudget) DropUnusedSince(frame_, false);
    return &copies_.emplace(key, std::move(copy)).first->second;
}

const SoftwareCopyCache::Copy* SoftwareCopyCache::FindShape(std::span<const SDL_Vertex> vertices,
                                                            std::span<const int> indices, int width,
                                                            int height) {
    lookup_.width = width;
    lookup_.height = height;
    lookup_.vertices.clear();
    for (const SDL_Vertex& v : vertices) {
        lookup_.vertices.insert(
            lookup_.vertices.end(),
            {std::bit_cast<std::uint32_t>(v.position.x), std::bit_cast<std::uint32_t>(v.position.y),
             std::uint32_t{v.color.a} << 24 | std::uint32_t{v.color.r} << 16 | std::uint32_t{v.color.g} << 8 |
                 v.color.b});
    }
    lookup_.indices.assign(indices.begin(), indices.end());
    if (auto found = shapes_.find(lookup_); found != shapes_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    if (!SeenBefore(ShapeHash{}(lookup_))) return nullptr;
    Copy copy;
    if (!MakeShape(lookup_, vertices, copy)) return nullptr;
    copy.lastUsed = frame_;
    bytes_ += copy.bytes;
    if (bytes_ > kBudget) DropUnusedSince(frame_, false);
    return &shapes_.emplace(lookup_, std::move(copy)).first->second;
}

bool SoftwareCopyCache::MakeShape(const Shape& shape, std::span<const SDL_Vertex> vertices, Copy& copy) {
    // SDL's own triangle filler, writing the colours as they are into a clear surface; blending the
    // copy later puts the same colours on the target.
    if (!scratch_ || scratch_->w < shape.width || scratch_->h < shape.height) {
        // The scratch only grows: the old size is read before the old surface is freed.
        const int width = std::max(shape.width, scratch_ ? scratch_->w : 0);
        const int height = std::max(shape.height, scratch_ ? scratch_->h : 0);
        if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
        if (scratch_) SDL_FreeSurface(scratch_);
        scratchRenderer_ = nullptr;
        scratch_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!scratch_) return false;
        scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
        if (!scratchRenderer_) return false;
    }
    const SDL_Rect area{0, 0, shape.width, shape.height};
    SDL_SetClipRect(scratch_, nullptr);  // the renderer leaves its last clip on the surface
    SDL_FillRect(scratch_, &area, 0);
    SDL_SetRenderDrawBlendMode(scratchRenderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(scratchRenderer_, &area);
    if (SDL_RenderGeometry(scratchRenderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           shape.indices.data(), static_cast<int>(shape.indices.size())) != 0)
        return false;
    SDL_RenderFlush(scratchRenderer_);
    SurfacePtr part{SDL_CreateRGBSurfaceWithFormatFrom(scratch_->pixels, shape.width, shape.height, 32,
                                                       scratch_->pitch, SDL_PIXELFORMAT_ARGB8888),
                    &SDL_FreeSurface};
    if (!part || !KeepVisible(*part, copy)) return false;
    if (!copy.width) return true;
    std::uint32_t colour = 0;
    if (!textures_) copy.spans = OneColourRuns(copy.pixels, copy.width, copy.height, colour);
    if (copy.spans.empty()) return Upload(copy.pixels.data(), copy.width * 4, copy);
    copy.fill = Premultiplied(colour);
    copy.pixels = {};  // a mesh is never tinted
    copy.bytes = copy.spans.size() * sizeof(RowSpan);
    return true;
}

bool SoftwareCopyCache::Make(const Key& key, const Bitmap& pixels, Copy& copy) const {
    // The same steps SDL takes on each scaled draw: the source rectangle converted to the target's
    // format, then stretched with its linear filter.
    SurfacePtr source{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.Pixels().data()), pixels.Width(),
                                           pixels.Height(), 32, pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface};
    SurfacePtr part = NewSurface(key.sourceWidth, key.sourceHeight);
    if (!source || !part) return false;
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_Rect area{key.x, key.y, key.sourceWidth, key.sourceHeight};
    if (SDL_BlitSurface(source.get(), &area, part.get(), nullptr) != 0) return false;
    if (key.width != key.sourceWidth || key.height != key.sourceHeight) {
        SurfacePtr scaled = NewSurface(key.width, key.height);
        if (!scaled || SDL_SoftStretchLinear(part.get(), nullptr, scaled.get(), nullptr) != 0) return false;
        part = std::move(scaled);
    }
    Mirror(*part, key.flipX, key.flipY);
    KeepVisible(*part, copy);
    return !copy.width || Upload(copy.pixels.data(), copy.width * 4, copy);
}

bool SoftwareCopyCache::KeepVisible(SDL_Surface& surface, Copy& copy) {
    // A fully transparent pixel leaves the target as it was: only the visible part is kept and drawn.
    const SDL_Rect visible = Visible(surface);
    if (visible.w == 0) return true;
    copy.x = visible.x;
    copy.y = visible.y;
    copy.width = visible.w;
    copy.height = visible.h;
    copy.pixels.reserve(static_cast<std::size_t>(visible.w) * static_cast<std::size_t>(visible.h));
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        const std::uint32_t* row = Row(surface, y) + visible.x;
        copy.pixels.insert(copy.pixels.end(), row, row + visible.w);
    }
    copy.opaque = std::all_of(copy.pixels.begin(), copy.pixels.end(),
                              [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    return true;
}

bool SoftwareCopyCache::MakeTinted(std::uint32_t tint, const Copy& plain, Copy& copy) const {
    std::vector<std::uint32_t> pixels(plain.pixels.size());
    std::transform(plain.pixels.begin(), plain.pixels.end(), pixels.begin(),
                   [tint](std::uint32_t p) { return Tinted(p, tint); });
    copy.x = plain.x;
    copy.y = plain.y;
    copy.width = plain.width;
    copy.height = plain.height;
    copy.opaque = plain.opaque && (tint >> 24) == 0xFF;
    return Upload(pixels.data(), plain.width * 4, copy);
}

bool SoftwareCopyCache::Upload(const std::uint32_t* pixels, int pitch, Copy& copy) const {
    const std::size_t count = static_cast<std::size_t>(copy.width) * static_cast<std::size_t>(copy.height);
    copy.bytes = count * 4 * (copy.pixels.empty() ? 1 : 2);
    if (!textures_) {
        copy.shown.resize(count);
        std::transform(pixels, pixels + count, copy.shown.begin(), Premultiplied);
        return true;
    }
    copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     copy.width, copy.height);
    if (!copy.texture) {
        Log::Error("A drawn copy of {}x{} could not be made: {}", copy.width, copy.height, SDL_GetError());
        return false;
    }
    SDL_UpdateTexture(copy.texture, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

void SoftwareCopyCache::NewFrame() {
    ++frame_;
    std::swap(seen_, seenLastFrame_);
    seen_.clear();
    if (frame_ % kKeepFrames == 0)
        DropUnusedSince(frame_ - kKeepFrames, false);
    else if (frame_ > kKeepTinted)
        DropUnusedSince(frame_ - kKeepTinted, true);
}

void SoftwareCopyCache::DropUnusedSince(std::uint64_t frame, bool tintedOnly) {
    bytes_ -= DropUnused(copies_, frame,
                         [tintedOnly](const Key& key) { return !tintedOnly || key.tint != kNoTint; });
    bytes_ -= DropUnused(shapes_, frame, [](const Shape&) { return true; });
}

}  // namespace engine
