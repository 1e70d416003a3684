#pragma once
// A small RGBA image in premultiplied float form: resampling and compositing stay free of dark
// fringes around transparent edges, which straight alpha would give.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools::atlas {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// Parses "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument on anything else.
Color ParseHexColor(const char* text);

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Premultiplied pixel access.
    Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Conversions from and to 8-bit straight-alpha RGBA rows (the PNG layout).
    static Image FromStraightRgba8(const std::uint8_t* data, int width, int height, int pitch);
    std::vector<std::uint8_t> ToStraightRgba8() const;

    // The smallest rectangle holding every pixel with alpha above the threshold; empty when none.
    Image Trimmed(float alphaThreshold = 1.0f / 255.0f) const;
    // Separable tent-filter resampling: area-like when shrinking, bilinear when enlarging.
    Image Resampled(int newWidth, int newHeight) const;
    // Scales to fit inside the box keeping the aspect ratio, centred on a transparent canvas.
    Image FittedInto(int boxWidth, int boxHeight) const;
    Image Flipped(bool horizontal, bool vertical) const;

    // Source-over composition of `top` with its top-left corner at (x, y).
    void Composite(const Image& top, int x, int y);
    // Repeats the outermost pixels of the rectangle `amount` pixels outwards, so filtering at a
    // sprite's edge samples its own colour rather than transparent padding (tiles stay seamless).
    void ExtrudeEdges(int x, int y, int w, int h, int amount);
    // Multiplies colour by lerp(white, tint, amount).
    void Tint(Color tint, float amount);
    // Moves colour towards its own grey by `amount` (0 keeps, 1 greys fully).
    void Desaturate(float amount);
    // Multiplies colour by `factor` (below 1 darkens).
    void Scale(float factor);

private:
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

}  // namespace tools::atlas
