#pragma once
// An image the renderer can draw. It keeps its pixels in memory so any backend can upload it when it
// is first drawn (atlases may be decoded before a renderer exists, off the main thread), and so
// headless tests can read what a label looks like. A texture without pixels has only a size: the
// headless renderer's labels are like that.
#include <cstdint>
#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

// What a backend keeps for a texture it has uploaded (an SDL_Texture, for instance).
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

class Texture {
public:
    explicit Texture(Bitmap pixels);
    Texture(int width, int height);  // size only, nothing to upload
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasPixels() const { return !pixels_.Empty(); }
    const Bitmap& Pixels() const { return pixels_; }
    // Changes every time the pixels are replaced, so a backend knows to upload again.
    std::uint64_t Version() const { return version_; }

    // For textures a label owns and redraws.
    void Replace(Bitmap pixels);
    void ReplaceSize(int width, int height);

    // The backend's upload, tagged with the backend that made it.
    struct DeviceSlot {
        const void* owner = nullptr;
        std::uint64_t version = 0;
        std::shared_ptr<DeviceTexture> texture;
    };
    DeviceSlot& Device() const { return device_; }

private:
    Bitmap pixels_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 1;
    mutable DeviceSlot device_;
};

}  // namespace engine
