#pragma once
// The process's connection to the machine: window and events, or nothing at all when headless.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"

namespace engine {

class Engine;

class Platform {
public:
    virtual ~Platform() = default;
    // Turns window and input events into engine calls (touches, application pause, quit).
    virtual void PumpEvents() = 0;
    virtual bool QuitRequested() const = 0;
    virtual bool IsHeadless() const = 0;
    // Waits out the rest of a frame so a window does not spin; headless never waits.
    virtual void PaceFrame() {}
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

std::unique_ptr<Platform> CreateHeadlessPlatform(Engine& engine);
// A real window of `size` through SDL; null with `error` set when no display can be opened.
std::unique_ptr<Platform> CreateWindowPlatform(Engine& engine, WindowSize size, std::string& error);

}  // namespace engine
