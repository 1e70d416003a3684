/*
 * Creates, blends, resamples and converts images held as one block of pixels. Blending and
 * resizing work in floats and return to bytes through one rounding helper; both weight colour by
 * alpha and then divide it out again, because the stored colours are not premultiplied. PNG files
 * pass through temporary SDL surfaces, and decoded rows are copied out, so a Bitmap does not
 * depend on SDL's memory.
 */
#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// 0..1 to 0..255, rounded.
std::uint8_t ToByte(float value) {
    // The cast truncates, so the added half does the rounding: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Negative sizes become an empty image. The pixel count uses the clamped width_ and height_, so
// those must stay declared before pixels_.
Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Bitmap::BlendOver(const Bitmap& source, int x, int y, Color tint) {
    // Clips to both images: at x = -3 drawing starts in column 0 with source column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + source.width_), y1 = std::min(height_, y + source.height_);
    const float tr = std::clamp(tint.r, 0.0f, 1.0f), tg = std::clamp(tint.g, 0.0f, 1.0f);
    const float tb = std::clamp(tint.b, 0.0f, 1.0f), ta = std::clamp(tint.a, 0.0f, 1.0f);
    for (int dy = y0; dy < y1; ++dy) {
        const Rgba8* s = &source.At(x0 - x, dy - y);
        Rgba8* d = &At(x0, dy);
        for (int dx = x0; dx < x1; ++dx, ++s, ++d) {
            const float sa = static_cast<float>(s->a) * (ta / 255.0f);
            if (sa <= 0) continue;
            const float sr = static_cast<float>(s->r) * tr, sg = static_cast<float>(s->g) * tg;
            const float sb = static_cast<float>(s->b) * tb;
            // With nothing underneath, the tinted colour is stored as it is; the blend below would
            // give the same with `keep` at 0.
            if (d->a == 0) {  // the common case while text is drawn into a clear image
                *d = {ToByte(sr / 255.0f), ToByte(sg / 255.0f), ToByte(sb / 255.0f), ToByte(sa)};
                continue;
            }
            const float da = static_cast<float>(d->a) / 255.0f;
            // A half-opaque source over an opaque pixel has sa 0.5, keep 0.5 and outA 1, an equal
            // mix. Dividing by outA returns to straight alpha, and outA is above 0 because sa is.
            const float keep = da * (1 - sa);
            const float outA = sa + keep;
            *d = {ToByte((sr / 255.0f * sa + static_cast<float>(d->r) / 255.0f * keep) / outA),
                  ToByte((sg / 255.0f * sa + static_cast<float>(d->g) / 255.0f * keep) / outA),
                  ToByte((sb / 255.0f * sa + static_cast<float>(d->b) / 255.0f * keep) / outA), ToByte(outA)};
        }
    }
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap out(width, height);
    if (Empty() || out.Empty()) return out;
    const float scaleX = static_cast<float>(width_) / width, scaleY = static_cast<float>(height_) / height;
    for (int y = 0; y < height; ++y) {
        // Shrinking 4 rows to 2, output row 1 averages source rows 2 and 3; enlarging 2 to 4, it
        // reads row 0 alone. The lower clamp bound keeps at least one row, so `count` is never 0.
        const int sy0 = std::min(height_ - 1, static_cast<int>(y * scaleY));
        const int sy1 = std::clamp(static_cast<int>(std::ceil((y + 1) * scaleY)), sy0 + 1, height_);
        for (int x = 0; x < width; ++x) {
            const int sx0 = std::min(width_ - 1, static_cast<int>(x * scaleX));
            const int sx1 = std::clamp(static_cast<int>(std::ceil((x + 1) * scaleX)), sx0 + 1, width_);
            // Averaged premultiplied, so transparent pixels do not darken the edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const Rgba8& p = At(sx, sy);
                    const float pa = p.a / 255.0f;
                    r += p.r * pa;
                    g += p.g * pa;
                    b += p.b * pa;
                    a += pa;
                }
            }
            const float count = static_cast<float>((sy1 - sy0) * (sx1 - sx0));
            if (a <= 0) continue;
            // Colour is divided by the alpha sum but alpha by the pixel count: an opaque red and a
            // clear pixel average to full red at alpha 128.
            out.At(x, y) = {ToByte(r / a / 255.0f), ToByte(g / a / 255.0f), ToByte(b / a / 255.0f),
                            ToByte(a / count)};
        }
    }
    return out;
}

Bitmap Bitmap::FromRgbaRows(const void* pixels, int width, int height, int pitch) {
    Bitmap image(width, height);
    for (int y = 0; y < image.height_; ++y) {
        // Goes row by row because rows in the source buffer may be padded beyond width * 4 bytes.
        std::memcpy(&image.At(0, y),
                    static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                    static_cast<std::size_t>(image.width_) * sizeof(Rgba8));
    }
    return image;
}

bool Bitmap::LoadPng(const std::filesystem::path& file, Bitmap& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = std::string("cannot read image ") + file.string() + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 means the byte order r, g, b, a on any machine, which matches the fields of Rgba8.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert image ") + file.string() + ": " + SDL_GetError();
        return false;
    }
    // Assigned after both checks, so an image that cannot be read or converted leaves `out` as it
    // was.
    out = FromRgbaRows(rgba->pixels, rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return true;
}

bool Bitmap::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (Empty()) {
        error = "the image is empty";
        return false;
    }
    // The surface borrows pixels_ without copying, so freeing it leaves the bitmap's pixels in
    // place. SDL takes a non-const pointer, hence the cast; saving just reads through it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                           width_ * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
