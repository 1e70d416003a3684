#pragma once
// Puts a ready copy's pixels straight onto the software renderer's target: a row copy where it is
// opaque, else the premultiplied "over" blend, several pixels at a time. SDL's own blitters for a
// blended copy take several times as long per pixel.
#include <cstdint>

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Whether `target`'s pixels can be written by BlitOnto (32 bits, ARGB8888 or RGB888 layout, unlocked).
bool CanBlitOnto(const SDL_Surface& target);

// `pixels` are `width` x `height` premultiplied ARGB placed with their top-left at (x, y); only the
// part inside `clip` is written.
void BlitOnto(SDL_Surface& target, const SDL_Rect& clip, const std::uint32_t* pixels, int width, int height,
              int x, int y, bool opaque);

// Straight ARGB to premultiplied.
std::uint32_t Premultiplied(std::uint32_t pixel);

}  // namespace engine
