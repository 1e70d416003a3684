// Start-up of a returning player in a window, to the line "Scene Loaded: map": the whole run beside
// the waits the start-up is designed to take (the splash's block, the hand-over delay, one frame for
// every poll of a load), so what is left is what the engine and the game spend on their own.
// The window is SDL's offscreen one when there is no display; frames are paced as in a real run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AppControl.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameSetup.h"
#include "game/flow/startup/SceneSwitcherOnLoadScene.h"
#include "game/flow/startup/SplashScreen.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kMapLoaded = "Scene Loaded: map";
constexpr double kDisplayRate = 60;

// Polls the start-up makes before the map is in, each worth one frame: the download-size query, the
// consent-or-launch scene, the launch scene's two additive scenes, and the switch to the map (its
// loading scene, the hub's unload, the map scene, the two sound groups' indexes).
constexpr int kDesignedPolls = 9;

// Lines of the start-up, with when (since the run began) and on which frame they came.
struct Milestone {
    std::string line;
    double ms;
    std::uint64_t frame;
};

class StartupWatch {
public:
    explicit StartupWatch(Clock::time_point start) : start_(start) {
        id_ = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { Seen(line); });
    }
    ~StartupWatch() { engine::Log::RemoveListener(id_); }
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    bool MapLoaded() const { return mapMs_ >= 0; }
    double MapMs() const { return mapMs_; }
    std::uint64_t MapFrame() const { return mapFrame_; }
    const std::vector<Milestone>& Milestones() const { return milestones_; }

private:
    void Seen(std::string_view line) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        engine::Engine* engine = engine::Engine::CurrentOrNull();
        const std::uint64_t frame = engine ? engine->GetTime().FrameCount() : 0;
        std::lock_guard lock(mutex_);
        milestones_.push_back({std::string(line.substr(0, 60)), ms, frame});
        if (line != kMapLoaded || mapMs_ >= 0) return;
        mapMs_ = ms;
        mapFrame_ = frame;
        if (auto* control = engine ? engine->Service<engine::AppControl>() : nullptr) control->RequestQuit();
    }

    Clock::time_point start_;
    std::uint64_t id_ = 0;
    std::mutex mutex_;
    std::vector<Milestone> milestones_;
    double mapMs_ = -1;
    std::uint64_t mapFrame_ = 0;
};

int RunGame(engine::AppOptions options) {
    engine::Application application(std::move(options));
    return application.Run(Brisolo::MakeGameSetup(BRISOLO_SOURCE_ASSETS, BRISOLO_BUILT_ASSETS));
}

// A data folder whose player has answered the consent screen and has a save: a headless run.
bool PrepareReturningPlayer(const std::filesystem::path& folder) {
    const std::filesystem::path script = folder / "consent.script";
    std::ofstream(script) << "at 2 call PrivacyIDFAView.AcceptTerms\n";
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = folder / "data";
    options.inputScript = script;
    options.quitAfter = 8;
    options.seed = 7;
    return RunGame(options) == 0 && std::filesystem::exists(folder / "data" / "saveFile.sv");
}

void BM_StartupToMapInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetConsoleEnabled(false);
    test_support::TempDir folder;
    if (!PrepareReturningPlayer(folder.Path())) {
        state.SkipWithError("the returning player's data could not be made");
        return;
    }
    double mapMs = 0, frames = 0;
    bool printed = false;
    for (auto _ : state) {
        engine::AppOptions options;
        options.dataDir = folder / "data";
        options.quitAfter = 20;  // a start-up that never reaches the map
        options.seed = 7;
        StartupWatch watch(Clock::now());
        RunGame(options);
        if (!watch.MapLoaded()) {
            state.SkipWithError("the map was not reached");
            break;
        }
        mapMs += watch.MapMs();
        frames += static_cast<double>(watch.MapFrame());
        if (!printed && std::getenv("BRISOLO_BENCH_TIMELINE")) {
            printed = true;
            for (const Milestone& m : watch.Milestones())
                std::fprintf(stderr, "%9.1f ms  frame %4llu  %s\n", m.ms,
                             static_cast<unsigned long long>(m.frame), m.line.c_str());
        }
    }
    const double runs = static_cast<double>(state.iterations());
    const double designedMs =
        1000 * (Brisolo::SplashScreen::kBlockSeconds + Brisolo::SceneSwitcherOnLoadScene::kHandOverDelay);
    const double pollMs = kDesignedPolls * 1000 / kDisplayRate;
    state.counters["toMapMs"] = mapMs / runs;
    state.counters["framesToMap"] = frames / runs;
    state.counters["designedWaitsMs"] = designedMs;
    state.counters["designedPollsMs"] = pollMs;
    state.counters["beyondDesignMs"] = mapMs / runs - designedMs - pollMs;
}
BENCHMARK(BM_StartupToMapInAWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
