#pragma once
// An engine drawing into an offscreen SDL window of a chosen size (the software renderer needs no
// display), with the engine's services over the shipped assets and a fixed clock, for pixel tests.
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "tests/support/TempDir.h"

namespace test_support {

class OffscreenWindow {
public:
    explicit OffscreenWindow(engine::WindowSize size);
    ~OffscreenWindow();
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    // False (with the reason) when SDL has no video here.
    bool Ready() const { return platform_ != nullptr; }
    const std::string& Problem() const { return problem_; }

    engine::Engine& Engine() { return engine_; }
    void Frames(int count);
    // The last frame drawn, the whole window.
    engine::Bitmap Capture();

private:
    TempDir dataDir_;
    engine::Engine engine_;
    std::unique_ptr<engine::SdlPlatform> platform_;
    std::string problem_;
};

}  // namespace test_support
