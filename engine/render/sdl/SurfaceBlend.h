#pragma once
// Puts pixels straight onto the software renderer's target: a ready copy (a row copy where it is
// opaque, else the premultiplied "over" blend, several pixels at a time), a copy of one colour as
// spans of rows, and a blended rectangle of one colour. SDL's own blitters and blended fills take
// several times as long per pixel.
#include <cstdint>
#include <span>

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Whether `target`'s pixels can be written here (32 bits, ARGB8888 or RGB888 layout, unlocked).
bool CanBlitOnto(const SDL_Surface& target);

// `pixels` are `width` x `height` premultiplied ARGB placed with their top-left at (x, y); only the
// part inside `clip` is written.
void BlitOnto(SDL_Surface& target, const SDL_Rect& clip, const std::uint32_t* pixels, int width, int height,
              int x, int y, bool opaque);

// The columns [start, end) of one row that a copy covers.
struct RowSpan {
    int start = 0, end = 0;
    bool operator==(const RowSpan&) const = default;
};

// Row i of `rows` (at y + i) covered from x + start to x + end with the premultiplied `pixel`: the
// same pixels BlitOnto makes of a copy that holds only that pixel.
void FillSpansOnto(SDL_Surface& target, const SDL_Rect& clip, std::span<const RowSpan> rows,
                   std::uint32_t pixel, int x, int y);

// What SDL's blended fill of `area` with the straight ARGB `color` makes, to the bit.
void BlendFillOnto(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& area, std::uint32_t color);

// Straight ARGB to premultiplied.
std::uint32_t Premultiplied(std::uint32_t pixel);

}  // namespace engine
