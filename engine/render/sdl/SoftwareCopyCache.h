#pragma once
// SDL's software renderer rescales a texture on every scaled draw (two temporary surfaces and a
// filter pass each time), mirrors through its rotation code and blends between pixel formats by its
// slow generic blitters. This keeps each drawn size and mirroring of a source rectangle ready in the
// target's format, so those draws become plain blits. A copy keeps only the part with visible pixels
// (sprites are padded in their atlases), and one with no transparent pixel is copied without
// blending. A tinted draw gets a copy with its tint applied, since SDL's own tinting blitter is its
// slowest. Untextured meshes (rounded panels, bars) are rasterized once into a copy the same way, as
// SDL fills triangles pixel by pixel; a convex one of one colour is kept as the runs of each row.
// Copies not drawn for a while are dropped, tinted ones (fades
// change them every frame) soonest.
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/sdl/SurfaceBlend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Bitmap;

class SoftwareCopyCache {
public:
    static constexpr std::uint32_t kNoTint = 0xFFFFFFFF;
    struct Key {
        std::uint64_t source = 0;  // which upload of which texture
        int x = 0, y = 0, sourceWidth = 0, sourceHeight = 0;
        int width = 0, height = 0;  // the drawn size
        bool flipX = false, flipY = false;
        std::uint32_t tint = kNoTint;  // ARGB bytes the pixels are multiplied by
        bool operator==(const Key&) const = default;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;    // for SDL to draw
        std::vector<std::uint32_t> shown;  // or premultiplied, to be put on the target directly
        int x = 0, y = 0;                  // where the visible part starts in the drawn size
        bool opaque = false;               // every pixel's alpha is full
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
        int width = 0, height = 0;          // of the visible part; none when nothing of it shows
        std::vector<std::uint32_t> pixels;  // the untinted copy's, to tint from
        // A mesh of one colour with one run of pixels a row is put on the target as these runs (a
        // row each, from the visible part's top) of the premultiplied `fill`, instead of `shown`.
        std::vector<RowSpan> spans;
        std::uint32_t fill = 0;
    };

    // With `textures` the copies are SDL textures, else premultiplied pixels for BlitOnto.
    SoftwareCopyCache(SDL_Renderer* renderer, bool textures) : renderer_(renderer), textures_(textures) {}
    bool MakesTextures() const { return textures_; }
    ~SoftwareCopyCache();
    SoftwareCopyCache(const SoftwareCopyCache&) = delete;
    SoftwareCopyCache& operator=(const SoftwareCopyCache&) = delete;

    // The copy of `key` made from `pixels` (the source texture's pixels). Null when SDL cannot make
    // it, or when an untinted copy is asked for the first time in two frames and `always` is off:
    // then SDL draws it.
    const Copy* Find(const Key& key, const Bitmap& pixels, bool always = false);
    // The untextured triangles, placed from (0, 0) within `width` x `height`, rasterized; null as
    // for an untinted copy.
    const Copy* FindShape(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
                          int height);
    // Counts frames and drops the copies that have not been drawn lately.
    void NewFrame();
    std::size_t Count() const { return copies_.size() + shapes_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shape {
        int width = 0, height = 0;
        std::vector<std::uint32_t> vertices;  // positions' bits and colours, compared as they were drawn
        std::vector<int> indices;
        bool operator==(const Shape&) const = default;
    };
    struct ShapeHash {
        std::size_t operator()(const Shape& shape) const;
    };
    bool Make(const Key& key, const Bitmap& pixels, Copy& copy) const;
    bool MakeTinted(std::uint32_t tint, const Copy& plain, Copy& copy) const;
    bool Upload(const std::uint32_t* pixels, int pitch, Copy& copy) const;
    const Copy* Keep(const Key& key, Copy copy);
    static bool KeepVisible(SDL_Surface& surface, Copy& copy);
    bool MakeShape(const Shape& shape, std::span<const SDL_Vertex> vertices, Copy& copy);
    void DropUnusedSince(std::uint64_t frame, bool tintedOnly);
    // Whether a copy missing now was asked for in this frame or the last (and notes it).
    bool SeenBefore(std::size_t hash);

    SDL_Renderer* renderer_;
    bool textures_;
    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::unordered_map<Shape, Copy, ShapeHash> shapes_;
    Shape lookup_;                                          // reused, so a hit allocates nothing
    std::unordered_set<std::size_t> seen_, seenLastFrame_;  // copies asked for but not made
    SDL_Surface* scratch_ = nullptr;                        // where shapes are rasterized
    SDL_Renderer* scratchRenderer_ = nullptr;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
