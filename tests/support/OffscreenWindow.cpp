/*
 * Brings up an SDL window, a render backend for it and the engine services, then steps frames and
 * copies out what was drawn. Construction can stop early, leaving platform_ null and the reason in
 * problem_. Capture needs a ready window, since it uses the renderer service without a check.
 */
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/EngineServices.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"

namespace test_support {

OffscreenWindow::OffscreenWindow(engine::WindowSize size) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform_ = engine::SdlPlatform::Create(engine_, size, problem_);
    if (!platform_) return;
    auto backend = engine::SdlRenderBackend::CreateForWindow(platform_->Window(), problem_);
    if (!backend) {
        platform_.reset();
        return;
    }
    engine::EngineServiceSetup setup;
    setup.headless = true;  // the null sound device
    setup.clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 3, 4, 9, 0, 0, engine::DateTimeKind::Utc), engine::TimeSpan{});
    setup.authoredAssets = BRISOLO_SOURCE_ASSETS;
    setup.builtAssets = BRISOLO_BUILT_ASSETS;
    setup.dataDir = dataDir_.Path();
    setup.renderBackend = std::move(backend);
    engine::InstallEngineServices(engine_, setup);
    platform_->UpdateScreen();
}

// Members are destroyed in reverse order, so platform_ goes before engine_, whose renderer would
// still hold a backend made for that window. After an early stop there may be no renderer, hence
// the check.
OffscreenWindow::~OffscreenWindow() {
    // The window's renderer goes before the window does.
    if (auto* renderer = engine_.Service<engine::Renderer>())
        renderer->ReplaceBackend(std::make_unique<engine::NullRenderBackend>());
}

void OffscreenWindow::Frames(int count) {
    // Nothing here advances the fake clock, unlike Harness::Step.
    for (int i = 0; i < count; ++i) engine_.Step(1.0 / 60);
}

engine::Bitmap OffscreenWindow::Capture() {
    engine::Bitmap frame;
    std::string error;
    // A failed capture marks the test as failed but still returns the bitmap.
    EXPECT_TRUE(engine_.Service<engine::Renderer>()->CaptureFrame(frame, error)) << error;
    return frame;
}

}  // namespace test_support
