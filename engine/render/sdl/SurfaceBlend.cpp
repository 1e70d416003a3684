/*
 * Writes 32-bit pixels straight into a surface's memory. Each public writer first cuts its area
 * down with Writable, then walks the rows that are left and hands them to a plain copy, a plain
 * fill or one of the two row blenders. With SSE2 the blenders take four pixels at a time, and
 * their scalar loops finish the row with the same arithmetic. Copies and spans divide with
 * rounding, while the blended fill cuts down. The writers do not look at whether the format fits,
 * so CanBlitOnto has to have accepted the surface beforehand.
 */
#include "engine/render/sdl/SurfaceBlend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// value / 255, rounded, for value up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t value) {
    // The half added first makes it round: 382 gives (510 + 1) >> 8 = 1, while 383 gives (511 + 1)
    // >> 8 = 2.
    value += 128;
    return (value + (value >> 8)) >> 8;
}

// value / 255, cut down, for value up to 255 * 255 (SDL's blended fills cut down).
constexpr std::uint32_t FloorDiv255(std::uint32_t value) {
    // No half is added, so only a full multiple steps up: 509 gives 511 >> 8 = 1 and 510 gives 512
    // >> 8 = 2.
    return (value + 1 + (value >> 8)) >> 8;
}

// One pixel of the premultiplied blend, alpha included. Half red 0x80800000 over white keeps 127
// of each target channel: red is 128 + 127 = 255, green 0 + 127, which gives 0xFFFF7F7F.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = ((source >> shift) & 0xFF) + Div255(((target >> shift) & 0xFF) * keep);
        // The sum passes 255 only when a source colour is larger than its alpha; without the limit
        // it would spill into the next channel.
        out |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return out;
}

// Premultiplied "over" of `source` (one pixel for all when kOnePixel) onto `count` target pixels.
template <bool kOnePixel>
void BlendRow(std::uint32_t* target, const std::uint32_t* source, int count) {
    // Shared by both loops: the vector loop leaves at most three pixels, and the scalar one goes
    // on from there.
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), ones = _mm_set1_epi32(-1);
    // target * (255 - alpha) / 255 for four channels in 16 bits.
    const auto scale = [&](__m128i channels, __m128i keep) {
        // The largest value is 255 * 255 + 128 = 65153, and the shifted part adds 254 more, so the
        // unsigned 16 bits never overflow.
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(channels, keep), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = kOnePixel ? _mm_set1_epi32(static_cast<int>(source[0]))
                                    : _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        __m128i alpha = _mm_srli_epi32(s, 24);
        // Copies the alpha into all four bytes of its pixel, so that flipping the bits gives 255 -
        // alpha for each channel: 0x80 becomes 0x80808080, then 0x7F7F7F7F.
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i keep = _mm_xor_si128(alpha, ones);
        const __m128i low = scale(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(keep, zero));
        const __m128i high = scale(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(keep, zero));
        // The saturating add does what the limit to 255 does in Over, so a pixel comes out the
        // same in either loop.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         _mm_adds_epu8(s, _mm_packus_epi16(low, high)));
    }
#endif
    for (; i < count; ++i) target[i] = Over(source[kOnePixel ? 0 : i], target[i]);
}

// SDL's blended fill: target * (255 - alpha) / 255 + `add` per channel, both cut down; `add` is
// the colour times its alpha with the alpha itself on top. `keepMask` clears what the format lacks.
void BlendFillRow(std::uint32_t* target, std::uint32_t add, std::uint32_t keep, std::uint32_t keepMask,
                  int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i factor = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i added = _mm_set1_epi32(static_cast<int>(add)),
                  mask = _mm_set1_epi32(static_cast<int>(keepMask));
    const auto scale = [&](__m128i channels) {
        const __m128i x = _mm_mullo_epi16(channels, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        const __m128i kept =
            _mm_packus_epi16(scale(_mm_unpacklo_epi8(d, zero)), scale(_mm_unpackhi_epi8(d, zero)));
        // A wrapping add is enough: both parts are cut down and their weights, keep and alpha, add
        // up to 255, so no channel can pass 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         _mm_and_si128(_mm_add_epi8(kept, added), mask));
    }
#endif
    for (; i < count; ++i) {
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= (FloorDiv255(((target[i] >> shift) & 0xFF) * keep) + ((add >> shift) & 0xFF)) << shift;
        target[i] = out & keepMask;
    }
}

std::uint32_t* TargetRow(SDL_Surface& target, int row) {
    // The pitch is in bytes and may include padding after the row, so the step is made on a byte
    // pointer.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                            static_cast<std::ptrdiff_t>(row) * target.pitch);
}

// `area` cut by `clip` and the target's bounds (empty when nothing is left).
SDL_Rect Writable(const SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& area) {
    const int x0 = std::max({area.x, clip.x, 0}), y0 = std::max({area.y, clip.y, 0});
    const int x1 = std::min({area.x + area.w, clip.x + clip.w, target.w});
    const int y1 = std::min({area.y + area.h, clip.y + clip.h, target.h});
    // Areas that do not meet give a negative difference; as zero it makes the callers' loops do
    // nothing.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Alpha stays as it is and the colours are scaled by it: 0x80FF0000 has red 255 * 128 / 255 = 128
// and becomes 0x80800000.
std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t out = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) out |= Div255(((pixel >> shift) & 0xFF) * alpha) << shift;
    return out;
}

bool CanBlitOnto(const SDL_Surface& target) {
    const Uint32 format = target.format->format;
    // Both layouts hold red, green and blue in the same bits. A surface that must be locked has no
    // dependable pixel pointer until then, so it is refused.
    return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(&target);
}

void BlitOnto(SDL_Surface& target, const SDL_Rect& clip, const std::uint32_t* pixels, int width, int height,
              int x, int y, bool opaque) {
    const SDL_Rect to = Writable(target, clip, {x, y, width, height});
    for (int row = to.y; row < to.y + to.h; ++row) {
        std::uint32_t* out = TargetRow(target, row) + to.x;
        // Skips what was cut off at the top and left: a copy placed at y = -3 starts on target row
        // 0 with its own row 3.
        const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(row - y) * width + (to.x - x);
        if (opaque)
            std::memcpy(out, from, static_cast<std::size_t>(to.w) * 4);
        else
            BlendRow<false>(out, from, to.w);
    }
}

void FillSpansOnto(SDL_Surface& target, const SDL_Rect& clip, std::span<const RowSpan> rows,
                   std::uint32_t pixel, int x, int y) {
    // The clip's own columns are passed as the area, so only the rows are cut here; each span is
    // cut to the columns below.
    const SDL_Rect to = Writable(target, clip, {clip.x, y, clip.w, static_cast<int>(rows.size())});
    for (int row = to.y; row < to.y + to.h; ++row) {
        const RowSpan& span = rows[static_cast<std::size_t>(row - y)];
        const int x0 = std::max(x + span.start, to.x), x1 = std::min(x + span.end, to.x + to.w);
        // A span that is empty or wholly outside would otherwise give a negative count.
        if (x0 >= x1) continue;
        std::uint32_t* out = TargetRow(target, row) + x0;
        if ((pixel >> 24) == 0xFF)
            std::fill_n(out, x1 - x0, pixel);
        else
            BlendRow<true>(out, &pixel, x1 - x0);
    }
}

void BlendFillOnto(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& area, std::uint32_t color) {
    const SDL_Rect to = Writable(target, clip, area);
    const std::uint32_t alpha = color >> 24;
    std::uint32_t add = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) add |= ((color >> shift) & 0xFF) * alpha / 255 << shift;
    // RGB888 has no alpha, so its top byte is written as zero.
    const std::uint32_t keepMask =
        target.format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFF : 0x00FFFFFF;
    for (int row = to.y; row < to.y + to.h; ++row) {
        std::uint32_t* out = TargetRow(target, row) + to.x;
        if (alpha == 0xFF)
            std::fill_n(out, to.w, add & keepMask);
        else
            BlendFillRow(out, add, 255 - alpha, keepMask, to.w);
    }
}

}  // namespace engine
