#pragma once
// The drawable size and density of the screen (the window's, or a fixed one when headless).
namespace engine {

class Screen {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    float Dpi() const { return dpi_; }
    void Set(int width, int height, float dpi) {
        width_ = width;
        height_ = height;
        dpi_ = dpi;
    }

private:
    int width_ = 1920;
    int height_ = 1080;
    float dpi_ = 160;
};

}  // namespace engine
