#include "engine/app/Application.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "engine/app/AppControl.h"
#include "engine/app/Platform.h"
#include "engine/core/Clock.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/device/Screen.h"
#include "engine/input/RawInput.h"

namespace engine {

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() = default;

void BlockMainThread(Engine& engine, double seconds) {
    if (auto* virtualClock = dynamic_cast<FakeClock*>(engine.Service<Clock>())) {
        virtualClock->Advance(seconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int Application::Run(const AppSetup& setup) {
    Engine engine;
    auto& control = engine.SetService(std::make_shared<AppControl>());
    engine.SetService(std::make_shared<Screen>());
    engine.SetService(std::make_shared<RawInputQueue>());
    const std::uint64_t seed =
        options_.seed ? *options_.seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine.SetService(std::make_shared<Random>(seed));

    std::unique_ptr<Platform> platform;
    if (options_.headless) {
        platform = CreateHeadlessPlatform(engine);
        // Headless time is virtual: it starts at the real present and moves with the frames.
        engine.SetService<Clock>(std::make_shared<FakeClock>(SystemClock().UtcNow(), SystemClock().Now() - SystemClock().UtcNow()));
    } else {
        std::string error;
        platform = CreateWindowPlatform(engine, error);
        if (!platform) {
            std::cerr << "brisolo: " << error << ".\n"
                      << "There is no display to open a window on. Run it under a virtual display with\n"
                      << "  xvfb-run -a brisolo\n"
                      << "or without a window with\n"
                      << "  brisolo --headless --quit-after 30\n";
            return 1;
        }
        engine.SetService<Clock>(std::make_shared<SystemClock>());
    }

    auto documents = std::make_shared<FolderDocumentSource>(setup.authoredAssets);
    engine.SetService<DocumentSource>(documents);
    auto& scenes = engine.SetService(std::make_shared<SceneSystem>(engine, documents));

    if (setup.installGame) setup.installGame(engine, options_);

    const std::string first = options_.scene ? *options_.scene : setup.firstScene;
    AsyncHandle<SceneLoadResult> firstLoad =
        first.starts_with("#") ? scenes.LoadSceneAsync(std::stoi(first.substr(1)), LoadSceneMode::Single)
                               : scenes.LoadSceneAsync(first, LoadSceneMode::Single);
    firstLoad->OnCompleted([&control, first](AsyncOperation& op) {
        if (!op.Succeeded()) {
            Log::Error("The first scene \"{}\" could not be loaded: {}", first, op.Error());
            control.RequestQuit(1);
        }
    });

    auto lastFrame = std::chrono::steady_clock::now();
    while (true) {
        platform->PumpEvents();
        if (platform->QuitRequested() || control.QuitRequested()) break;
        double delta = kHeadlessStep;
        if (!platform->IsHeadless()) {
            const auto now = std::chrono::steady_clock::now();
            delta = std::min(0.25, std::chrono::duration<double>(now - lastFrame).count());
            lastFrame = now;
        } else if (auto* virtualClock = dynamic_cast<FakeClock*>(engine.Service<Clock>())) {
            virtualClock->Advance(delta);
        }
        engine.Step(delta);
        if (control.QuitRequested()) break;
        if (options_.quitAfter && engine.GetTime().RealTimeSinceStart() + 1e-9 >= *options_.quitAfter) break;
        platform->PaceFrame();
    }

    if (options_.screenshot) {
        std::string error;
        if (platform->SaveScreenshot(*options_.screenshot, error)) {
            Log::Info("Screenshot saved to {}", options_.screenshot->string());
        } else {
            Log::Error("No screenshot: {}", error);
        }
    }
    const int exitCode = control.ExitCode();
    Log::Info("Quit after {:.2f} s ({} frames), exit code {}", engine.GetTime().RealTimeSinceStart(),
              engine.GetTime().FrameCount(), exitCode);
    return exitCode;
}

}  // namespace engine
