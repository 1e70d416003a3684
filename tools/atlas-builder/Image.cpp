/*
 * Does the pixel work of the atlas: loading, scaling, flipping, layering and recolouring.
 * FromStraightRgba8 multiplies colour by alpha on the way in and ToStraightRgba8 divides it out
 * again, so the steps between work on premultiplied floats. Geometry methods return a new image,
 * while Composite, ExtrudeEdges and the colour methods change pixels in place. At does no bounds
 * check, so its callers must keep coordinates inside the image.
 */
#include "tools/atlas-builder/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tools::atlas {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

struct Tap {
    int index;
    float weight;
};

// For every destination column (or row) the source taps of a tent filter as wide as the scale
// factor, so shrinking averages every covered source pixel instead of skipping some.
std::vector<std::vector<Tap>> Taps(int source, int destination) {
    std::vector<std::vector<Tap>> taps(destination);
    const double scale = static_cast<double>(source) / destination;
    const double support = std::max(1.0, scale);
    // Shrinking 4 pixels to 2 gives scale 2, support 2 and, for i = 0, centre 0.5: source
    // positions -1 to 2 get weights 0.25, 0.75, 0.75 and 0.25.
    for (int i = 0; i < destination; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int first = static_cast<int>(std::floor(centre - support));
        const int last = static_cast<int>(std::ceil(centre + support));
        double total = 0;
        for (int s = first; s <= last; ++s) {
            const double w = 1.0 - std::abs(s - centre) / support;
            if (w <= 0) continue;
            // Taps past an edge count towards the edge pixel, so the border does not fade to
            // transparent.
            taps[i].push_back({std::clamp(s, 0, source - 1), static_cast<float>(w)});
            total += w;
        }
        // Dividing by the total makes the weights add up to 1, which keeps flat colour unchanged;
        // in the example 0.75 becomes 0.375.
        for (Tap& tap : taps[i]) tap.weight = static_cast<float>(tap.weight / total);
    }
    return taps;
}

}  // namespace

Color ParseHexColor(const char* text) {
    const std::string s = text ? text : "";
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        throw std::invalid_argument("colour \"" + s + "\" is not #RRGGBB or #RRGGBBAA");
    // Alpha starts at 1 for the short form. The result is straight colour: #FF8000 gives 1, about
    // 0.502 and 0.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int hi = HexDigit(s[i]);
        const int lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("colour \"" + s + "\" has a non-hex digit");
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Negative sizes become 0, giving an empty image. The fill is spelled out because a default Color
// is opaque black.
Image::Image(int w, int h) : width(std::max(0, w)), height(std::max(0, h)) {
    pixels.assign(static_cast<size_t>(width) * height, Color{0, 0, 0, 0});
}

Image Image::FromStraightRgba8(const std::uint8_t* data, int w, int h, int pitch) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = data + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const float a = row[4 * x + 3] / 255.0f;
            image.At(x, y) = {row[4 * x] / 255.0f * a, row[4 * x + 1] / 255.0f * a,
                              row[4 * x + 2] / 255.0f * a, a};
        }
    }
    return image;
}

std::vector<std::uint8_t> Image::ToStraightRgba8() const {
    std::vector<std::uint8_t> out(static_cast<size_t>(width) * height * 4, 0);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color& p = pixels[i];
        // Skips a division by zero; the output bytes are already 0.
        if (p.a <= 0) continue;
        out[4 * i] = ToByte(p.r / p.a);
        out[4 * i + 1] = ToByte(p.g / p.a);
        out[4 * i + 2] = ToByte(p.b / p.a);
        out[4 * i + 3] = ToByte(p.a);
    }
    return out;
}

// The bounds start inside out, so maxX stays -1 when no pixel passes. The comparison is strict: at
// the default threshold an alpha byte of 1 is trimmed away and 2 is kept.
Image Image::Trimmed(float alphaThreshold) const {
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y).a > alphaThreshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return Image();
    Image out(maxX - minX + 1, maxY - minY + 1);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.At(x, y) = At(minX + x, minY + y);
    return out;
}

Image Image::Resampled(int newWidth, int newHeight) const {
    // Taps divides by the destination size and clamps to source - 1, so zero sizes must not reach
    // it.
    if (Empty() || newWidth <= 0 || newHeight <= 0) return Image(newWidth, newHeight);
    const auto columns = Taps(width, newWidth);
    const auto rows = Taps(height, newHeight);
    Image horizontal(newWidth, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < newWidth; ++x) {
            Color sum{0, 0, 0, 0};
            for (const Tap& tap : columns[x]) {
                const Color& p = At(tap.index, y);
                sum.r += p.r * tap.weight;
                sum.g += p.g * tap.weight;
                sum.b += p.b * tap.weight;
                sum.a += p.a * tap.weight;
            }
            horizontal.At(x, y) = sum;
        }
    Image out(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) {
            Color sum{0, 0, 0, 0};
            for (const Tap& tap : rows[y]) {
                const Color& p = horizontal.At(x, tap.index);
                sum.r += p.r * tap.weight;
                sum.g += p.g * tap.weight;
                sum.b += p.b * tap.weight;
                sum.a += p.a * tap.weight;
            }
            out.At(x, y) = sum;
        }
    return out;
}

Image Image::FittedInto(int boxWidth, int boxHeight) const {
    Image canvas(boxWidth, boxHeight);
    if (Empty() || boxWidth <= 0 || boxHeight <= 0) return canvas;
    // The smaller ratio wins: 100 x 50 in a 64 x 64 box scales by 0.64 to 64 x 32, placed at (0,
    // 16). The lower limit of 1 below keeps a very thin image from rounding away to nothing.
    const double scale =
        std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
    const int w = std::clamp(static_cast<int>(std::lround(width * scale)), 1, boxWidth);
    const int h = std::clamp(static_cast<int>(std::lround(height * scale)), 1, boxHeight);
    canvas.Composite(Resampled(w, h), (boxWidth - w) / 2, (boxHeight - h) / 2);
    return canvas;
}

Image Image::Flipped(bool horizontal, bool vertical) const {
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.At(x, y) = At(horizontal ? width - 1 - x : x, vertical ? height - 1 - y : y);
    return out;
}

void Image::Composite(const Image& top, int ox, int oy) {
    for (int y = 0; y < top.height; ++y) {
        const int ty = oy + y;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < top.width; ++x) {
            const int tx = ox + x;
            if (tx < 0 || tx >= width) continue;
            const Color& s = top.At(x, y);
            Color& d = At(tx, ty);
            // Colour already includes alpha, so only the pixel below is weighted: half-transparent
            // red (0.5, 0, 0, 0.5) over opaque blue gives (0.5, 0, 0.5, 1).
            const float keep = 1.0f - s.a;
            d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
        }
    }
}

void Image::ExtrudeEdges(int x, int y, int w, int h, int amount) {
    if (w <= 0 || h <= 0) return;
    for (int ty = y - amount; ty < y + h + amount; ++ty) {
        if (ty < 0 || ty >= height) continue;
        for (int tx = x - amount; tx < x + w + amount; ++tx) {
            if (tx < 0 || tx >= width || (tx >= x && tx < x + w && ty >= y && ty < y + h)) continue;
            // Clamping finds the nearest pixel of the rectangle, corners included. With x = 2, w =
            // 4 and amount 2, columns 0 and 1 copy column 2, while 6 and 7 copy column 5.
            At(tx, ty) = At(std::clamp(tx, x, x + w - 1), std::clamp(ty, y, y + h - 1));
        }
    }
}

void Image::Tint(Color tint, float amount) {
    const float k = Clamp01(amount);
    // Amount 0 gives a factor of 1, which changes nothing, and amount 1 gives the tint itself;
    // tint.a is not used.
    const float mr = 1.0f + (tint.r - 1.0f) * k;
    const float mg = 1.0f + (tint.g - 1.0f) * k;
    const float mb = 1.0f + (tint.b - 1.0f) * k;
    for (Color& p : pixels) {
        p.r *= mr;
        p.g *= mg;
        p.b *= mb;
    }
}

void Image::Desaturate(float amount) {
    const float k = Clamp01(amount);
    for (Color& p : pixels) {
        // The weights sum to 1, so grey stays within alpha when the channels do.
        const float grey = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        p.r += (grey - p.r) * k;
        p.g += (grey - p.g) * k;
        p.b += (grey - p.b) * k;
    }
}

void Image::Scale(float factor) {
    const float f = std::max(0.0f, factor);
    for (Color& p : pixels) {
        // Capping at alpha keeps the premultiplied colour valid when brightening: 0.4 doubled
        // under alpha 0.5 stops at 0.5.
        p.r = std::min(p.r * f, p.a);
        p.g = std::min(p.g * f, p.a);
        p.b = std::min(p.b * f, p.a);
    }
}

}  // namespace tools::atlas
