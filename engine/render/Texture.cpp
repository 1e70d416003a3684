/*
 * Keeps a texture's size, pixels and version in step; each replacement raises the version.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(Bitmap pixels)
    : pixels_(std::move(pixels)), width_(pixels_.Width()), height_(pixels_.Height()) {}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

void Texture::Replace(Bitmap pixels) {
    pixels_ = std::move(pixels);
    width_ = pixels_.Width();
    height_ = pixels_.Height();
    ++version_;
}

void Texture::ReplaceSize(int width, int height) {
    // Drops the old pixels, leaving the texture as the size-only constructor makes it.
    pixels_ = Bitmap();
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace engine
