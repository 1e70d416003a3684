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
    value += 128;
    return (value + (value >> 8)) >> 8;
}

std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = ((source >> shift) & 0xFF) + Div255(((target >> shift) & 0xFF) * keep);
        out |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return out;
}

void BlendRow(std::uint32_t* target, const std::uint32_t* source, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), ones = _mm_set1_epi32(-1);
    // target * (255 - alpha) / 255 for four channels in 16 bits.
    const auto scale = [&](__m128i channels, __m128i keep) {
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(channels, keep), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        __m128i alpha = _mm_srli_epi32(s, 24);
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i keep = _mm_xor_si128(alpha, ones);
        const __m128i low = scale(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(keep, zero));
        const __m128i high = scale(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(keep, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         _mm_adds_epu8(s, _mm_packus_epi16(low, high)));
    }
#endif
    for (; i < count; ++i) target[i] = Over(source[i], target[i]);
}

}  // namespace

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t out = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) out |= Div255(((pixel >> shift) & 0xFF) * alpha) << shift;
    return out;
}

bool CanBlitOnto(const SDL_Surface& target) {
    const Uint32 format = target.format->format;
    return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(&target);
}

void BlitOnto(SDL_Surface& target, const SDL_Rect& clip, const std::uint32_t* pixels, int width, int height,
              int x, int y, bool opaque) {
    const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
    const int x1 = std::min({x + width, clip.x + clip.w, target.w});
    const int y1 = std::min({y + height, clip.y + clip.h, target.h});
    if (x0 >= x1 || y0 >= y1) return;
    auto* rows = static_cast<std::uint8_t*>(target.pixels);
    for (int row = y0; row < y1; ++row) {
        auto* to =
            reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(row) * target.pitch) + x0;
        const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(row - y) * width + (x0 - x);
        if (opaque)
            std::memcpy(to, from, static_cast<std::size_t>(x1 - x0) * 4);
        else
            BlendRow(to, from, x1 - x0);
    }
}

}  // namespace engine
