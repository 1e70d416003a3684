#include "engine/app/Application.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "engine/app/AppControl.h"
#include "engine/app/EngineServices.h"
#include "engine/app/Platform.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/storage/DataPaths.h"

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

    // Loaded first, so a malformed script fails before a window opens and expect-log sees every line.
    std::unique_ptr<ScriptPlayer> script;
    if (options_.inputScript) {
        Result<Script> loaded = LoadScriptFile(*options_.inputScript);
        if (!loaded) {
            Log::Error("{}", loaded.Error());
            return 1;
        }
        script = std::make_unique<ScriptPlayer>(engine, std::move(loaded).Value());
    }

    Result<std::filesystem::path> dataDir =
        PrepareDataDir(DataDirSources::FromEnvironment(options_.dataDir ? options_.dataDir->string() : ""));
    if (!dataDir) {
        std::cerr << "brisolo: " << dataDir.Error() << "\n";
        return 1;
    }

    std::unique_ptr<Platform> platform;
    std::shared_ptr<Clock> clock;
    if (options_.headless) {
        platform = CreateHeadlessPlatform(engine);
        // Headless time is virtual: it starts at the real present and moves with the frames.
        const SystemClock system;
        clock = std::make_shared<FakeClock>(system.UtcNow(), system.Now() - system.UtcNow());
    } else {
        std::string error;
        platform = CreateWindowPlatform(engine, options_.window, error);
        if (!platform) {
            std::cerr << "brisolo: " << error << ".\n"
                      << "There is no display to open a window on. Run it under a virtual display with\n"
                      << "  xvfb-run -a brisolo\n"
                      << "or without a window with\n"
                      << "  brisolo --headless --quit-after 30\n";
            return 1;
        }
        clock = std::make_shared<SystemClock>();
    }

    // Drawing: into the window when there is one, nowhere when headless.
    std::unique_ptr<RenderBackend> backend;
    auto* window = dynamic_cast<SdlPlatform*>(platform.get());
    if (window) {
        std::string error;
        backend = SdlRenderBackend::CreateForWindow(window->Window(), error);
        if (!backend) Log::Error("Nothing will be drawn: {}", error);
    }

    EngineServiceSetup services;
    services.headless = platform->IsHeadless();
    services.seed =
        options_.seed
            ? *options_.seed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    services.clock = clock;
    services.authoredAssets = setup.authoredAssets;
    services.builtAssets = setup.builtAssets;
    services.dataDir = dataDir.Value();
    services.offline = options_.offline;
    services.localeEnvironment = DeviceLanguage::ProcessEnvironment();
    services.renderBackend = std::move(backend);
    InstallEngineServices(engine, services);
    if (window) window->UpdateScreen();  // the Screen service is new: it still holds the default size
    auto& control = *engine.Service<AppControl>();
    auto& scenes = *engine.Service<SceneSystem>();
    auto& renderer = *engine.Service<Renderer>();
    if (window) {
        window->SetScreenshotSource([&renderer](const std::filesystem::path& file, std::string& error) {
            return renderer.SaveScreenshot(file, error);
        });
    }
    // The window's renderer must go before the window does.
    struct BackendRelease {
        Renderer& renderer;
        ~BackendRelease() { renderer.ReplaceBackend(std::make_unique<NullRenderBackend>()); }
    } backendRelease{renderer};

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
