/*
 * Runs the program from parsed options to an exit code. Run builds a Session step by step: script,
 * data folder, platform and clock, then services and the first scene, after which the frame loop
 * takes over. The early steps return a nonzero code to end the run before any frame. Session owns
 * what they create, so every return path tears it down in the same order. After the services are
 * installed, AppControl carries quit requests and the exit code between the loop and the rest of
 * the program.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "engine/app/AppControl.h"
#include "engine/app/EngineServices.h"
#include "engine/app/Platform.h"
#include "engine/app/QuitSignals.h"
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
#include "engine/storage/DataDirLock.h"
#include "engine/storage/DataPaths.h"

namespace engine {

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() = default;

// With a virtual clock the wait is only added to the clock and returns at once, so headless runs
// lose no real time. Otherwise the calling thread really sleeps.
void BlockMainThread(Engine& engine, double seconds) {
    if (auto* virtualClock = dynamic_cast<FakeClock*>(engine.Service<Clock>())) {
        virtualClock->Advance(seconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Members go in reverse: the window's renderer is released before the window, the window before
// the engine, the engine (and its workers) before the data folder's lock and the signal handlers.
struct Application::Session {
    QuitSignals quitSignals;
    std::unique_ptr<DataDirLock> dataDirLock;
    Engine engine;
    std::unique_ptr<ScriptPlayer> script;
    std::filesystem::path dataDir;
    std::unique_ptr<Platform> platform;
    std::shared_ptr<Clock> clock;
    // This and the two pointers below own nothing; they point into platform and the engine's
    // services.
    SdlPlatform* window = nullptr;  // the platform, when it is a window
    AppControl* control = nullptr;
    Renderer* renderer = nullptr;

    ~Session() {
        // The engine outlives the platform here, so its renderer would still hold a backend tied
        // to a destroyed window. Swapping in the null backend first releases it. The pointer is
        // null when Run returned before the services were installed.
        if (renderer) renderer->ReplaceBackend(std::make_unique<NullRenderBackend>());
    }
};

int Application::Run(const AppSetup& setup) {
    Session session;
    // Each of these steps returns 0 to carry on, or the exit code to leave with.
    if (const int failed = LoadInputScript(session)) return failed;
    if (const int failed = OpenDataDir(session)) return failed;
    if (const int failed = OpenPlatform(session)) return failed;
    InstallServices(session, setup);
    StartFirstScene(session, setup);
    RunFrames(session);
    return Finish(session);
}

// Loaded first, so a malformed script fails before a window opens and expect-log sees every line.
int Application::LoadInputScript(Session& session) const {
    if (!options_.inputScript) return 0;
    Result<Script> loaded = LoadScriptFile(*options_.inputScript);
    if (!loaded) {
        Log::Error("{}", loaded.Error());
        return 1;
    }
    // The player is bound to the engine before its services exist, so InstallServices must run
    // before the script can use them.
    session.script = std::make_unique<ScriptPlayer>(session.engine, std::move(loaded).Value());
    return 0;
}

int Application::OpenDataDir(Session& session) const {
    // An empty string stands for no --data-dir.
    Result<PreparedDataDir> dataDir =
        PrepareDataDir(DataDirSources::FromEnvironment(options_.dataDir ? options_.dataDir->string() : ""));
    if (!dataDir) {
        std::cerr << "brisolo: " << dataDir.Error() << "\n";
        return 1;
    }
    session.dataDir = dataDir.Value().path;
    // The lock moves into the session and is so held until the run is over, not just until this
    // function returns.
    session.dataDirLock = std::make_unique<DataDirLock>(std::move(dataDir.Value().lock));
    return 0;
}

int Application::OpenPlatform(Session& session) const {
    if (options_.headless) {
        session.platform = CreateHeadlessPlatform(session.engine);
        // Headless time is virtual: it starts at the real present and moves with the frames.
        auto clock = FakeClock::AtSystemNow();
        // Parse lets this option through only with --headless, so the window branch has no need to
        // look at it.
        if (options_.clockAhead) clock->Advance(static_cast<double>(*options_.clockAhead));
        session.clock = clock;
        return 0;
    }
    std::string error;
    session.platform = CreateWindowPlatform(session.engine, options_.window, error);
    if (!session.platform) {
        std::cerr << "brisolo: " << error << ".\n"
                  << "There is no display to open a window on. Run it under a virtual display with\n"
                  << "  xvfb-run -a brisolo\n"
                  << "or without a window with\n"
                  << "  brisolo --headless --quit-after 30\n";
        return 1;
    }
    session.clock = std::make_shared<SystemClock>();
    // Stays null if the platform is of another type; later steps test this pointer before doing
    // window work.
    session.window = dynamic_cast<SdlPlatform*>(session.platform.get());
    return 0;
}

void Application::InstallServices(Session& session, const AppSetup& setup) const {
    Engine& engine = session.engine;
    // Drawing: into the window when there is one, nowhere when headless.
    std::unique_ptr<RenderBackend> backend;
    if (session.window) {
        std::string error;
        backend = SdlRenderBackend::CreateForWindow(session.window->Window(), error);
        // Failing to draw doesn't end the run: the services are installed with a null backend.
        if (!backend) Log::Error("Nothing will be drawn: {}", error);
    }

    EngineServiceSetup services;
    services.headless = session.platform->IsHeadless();
    // Without --seed the steady clock's count is used, so runs differ; give a seed to repeat one.
    services.seed =
        options_.seed
            ? *options_.seed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    services.clock = session.clock;
    services.authoredAssets = setup.authoredAssets;
    services.builtAssets = setup.builtAssets;
    services.dataDir = session.dataDir;
    services.offline = options_.offline;
    services.localeEnvironment = DeviceLanguage::ProcessEnvironment();
    services.renderBackend = std::move(backend);
    InstallEngineServices(engine, services);
    // These lookups work only after InstallEngineServices, and the frame loop and Finish use
    // control without testing it.
    session.control = engine.Service<AppControl>();
    session.renderer = engine.Service<Renderer>();
    if (session.window) {
        session.window->UpdateScreen();  // the Screen service is new: it still holds the default size
        session.window->SetScreenshotSource(
            [renderer = session.renderer](const std::filesystem::path& file, std::string& error) {
                return renderer->SaveScreenshot(file, error);
            });
    }

    // Comes last, so the game's own installer finds the engine services, the window and the
    // screenshot source ready.
    if (setup.installGame) setup.installGame(engine, options_);
}

void Application::StartFirstScene(Session& session, const AppSetup& setup) const {
    auto& scenes = *session.engine.Service<SceneSystem>();
    const std::string first = options_.scene ? *options_.scene : setup.firstScene;
    // "#2" loads by build index 2; any other text goes to the loader as it is.
    const std::optional<int> buildIndex = BuildSceneIndex(first);
    AsyncHandle<SceneLoadResult> firstLoad = buildIndex
                                                 ? scenes.LoadSceneAsync(*buildIndex, LoadSceneMode::Single)
                                                 : scenes.LoadSceneAsync(first, LoadSceneMode::Single);
    // The handler captures the pointer and the name by value because the load may complete in a
    // later frame, when these locals are gone. A failed load ends the run with code 1 through the
    // loop's quit check.
    firstLoad->OnCompleted([control = session.control, first](AsyncOperation& op) {
        if (!op.Succeeded()) {
            Log::Error("The first scene \"{}\" could not be loaded: {}", first, op.Error());
            control->RequestQuit(1);
        }
    });
}

void Application::RunFrames(Session& session) const {
    Engine& engine = session.engine;
    Platform& platform = *session.platform;
    const AppControl& control = *session.control;
    auto lastFrame = std::chrono::steady_clock::now();
    while (true) {
        platform.PumpEvents();
        // Tested before the step, so a quit that came in with the events runs no further frame.
        if (platform.QuitRequested() || control.QuitRequested()) break;
        if (const int signal = session.quitSignals.Received()) {
            Log::Info("Quitting on signal {}", signal);
            break;
        }
        double delta = kHeadlessStep;
        if (!platform.IsHeadless()) {
            const auto now = std::chrono::steady_clock::now();
            // A long stall is cut to a quarter of a second: after 3 seconds in a debugger the game
            // moves on by 0.25, not 3.
            delta = std::min(0.25, std::chrono::duration<double>(now - lastFrame).count());
            lastFrame = now;
        } else if (auto* virtualClock = dynamic_cast<FakeClock*>(engine.Service<Clock>())) {
            // The virtual clock moves before the step, so code running in this frame already sees
            // the new time, by the same delta.
            virtualClock->Advance(delta);
        }
        engine.Step(delta);
        // A quit requested during the step leaves now, without waiting out the frame's pacing.
        if (control.QuitRequested()) break;
        // The small allowance covers rounding in the summed steps: ten steps of 0.1 add up to just
        // under 1, and without it --quit-after 1 would run one frame more.
        if (options_.quitAfter && engine.GetTime().RealTimeSinceStart() + 1e-9 >= *options_.quitAfter) break;
        platform.PaceFrame();
    }
}

// Must run while the session is still whole, since the screenshot needs the renderer's real
// backend. A failed screenshot is logged but leaves the exit code alone.
int Application::Finish(Session& session) const {
    if (options_.screenshot) {
        std::string error;
        if (session.platform->SaveScreenshot(*options_.screenshot, error)) {
            Log::Info("Screenshot saved to {}", options_.screenshot->string());
        } else {
            Log::Error("No screenshot: {}", error);
        }
    }
    // Stays 0 unless someone requested a quit with a nonzero code, so ending by signal or by
    // --quit-after counts as success.
    const int exitCode = session.control->ExitCode();
    Log::Info("Quit after {:.2f} s ({} frames), exit code {}", session.engine.GetTime().RealTimeSinceStart(),
              session.engine.GetTime().FrameCount(), exitCode);
    return exitCode;
}

}  // namespace engine
