#pragma once
// Pixels in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows from the top. Decoded
// atlases, rasterized labels and screenshots all pass through this type.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    Rgba8& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba8& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<Rgba8>& Pixels() const { return pixels_; }
    std::vector<Rgba8>& Pixels() { return pixels_; }

    // Draws `source` over this image with its top-left at (x, y), each source pixel multiplied by
    // `tint` first; parts outside are clipped.
    void BlendOver(const Bitmap& source, int x, int y, Color tint = {});
    // A resampled copy (area average when shrinking, so emoji stay smooth at small sizes).
    Bitmap Resized(int width, int height) const;

    // Copies rows of RGBA bytes (`pitch` bytes apart) from a decoder's buffer.
    static Bitmap FromRgbaRows(const void* pixels, int width, int height, int pitch);

    // PNG through SDL_image. Failures answer false with `error` set.
    static bool LoadPng(const std::filesystem::path& file, Bitmap& out, std::string& error);
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
