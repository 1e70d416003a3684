#pragma once
// The SDL window and its event pump. Drawing into it belongs to the renderer.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/Platform.h"
#include "engine/device/GameArea.h"

struct SDL_Window;

namespace engine {

class SdlPlatform final : public Platform {
public:
    SdlPlatform(Engine& engine, SDL_Window* window);
    ~SdlPlatform() override;

    static std::unique_ptr<SdlPlatform> Create(Engine& engine, WindowSize size, std::string& error);

    void PumpEvents() override;
    bool QuitRequested() const override { return quit_; }
    bool IsHeadless() const override { return false; }
    void PaceFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    SDL_Window* Window() const { return window_; }
    // Gives the Screen service the size of the window's game area (also done on every resize).
    void UpdateScreen();
    // The renderer installs how a screenshot is read back from what it drew.
    void SetScreenshotSource(std::function<bool(const std::filesystem::path&, std::string&)> source) {
        screenshot_ = std::move(source);
    }

private:
    Engine& engine_;
    SDL_Window* window_;
    GameArea area_;
    bool quit_ = false;
    std::uint64_t frameStart_ = 0;
    std::function<bool(const std::filesystem::path&, std::string&)> screenshot_;
};

}  // namespace engine
