// Headless game speed: how many game seconds a wall second runs on the map and in a restaurant, next
// to an engine frame with nothing in it (the floor every frame pays); and one frame of the map drawn
// by SDL's software renderer at 1280x720 on one thread, next to a frame that only clears and presents
// and to the same frame drawn by SDL alone (MAP_FRAME_SCREENSHOT=file.png saves the frame timed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/FrameShot.h"
#include "bench/KitchenRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/progression/PlayerManager.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/support/Harness.h"

namespace {

using test_support::Harness;

// Game seconds run per wall second, from the frames stepped.
benchmark::Counter RealTimeFactor() {
    return benchmark::Counter(Harness::kFrame, benchmark::Counter::kIsIterationInvariantRate);
}

test_support::HarnessOptions Boot(const std::filesystem::path& dataDir) {
    test_support::HarnessOptions options;
    options.bootGame = true;
    options.dataDir = dataDir;
    return options;
}

bool ReachScene(Harness& harness, const std::string& name) {
    return harness.RunUntil(
        [&] {
            const auto& scenes = harness.Engine().Scenes();
            auto* switcher = Brisolo::GameSceneManager::GetInstance();
            return switcher && !switcher->IsSwitching() &&
                   std::any_of(scenes.begin(), scenes.end(),
                               [&](const auto& scene) { return scene->Name() == name; });
        },
        60);
}

// A player who has answered the consent question; with stars, the next start opens the restaurant.
void PreparePlayer(const std::filesystem::path& dataDir, bool withStars) {
    Brisolo::Gameplay::bench::EndRun();  // one engine at a time
    Harness first(Boot(dataDir));
    first.RunUntil([] { return engine::Engine::Current().FindObjectOfType<Brisolo::UI::PrivacyIDFAView>(); },
                   5);
    first.Call("PrivacyIDFAView.AcceptTerms");
    ReachScene(first, "map");
    if (!withStars) return;
    auto* player = Brisolo::Managers::PlayerManager::GetInstance();
    if (!player || !player->playerData) return;
    player->playerData->playerStars = 3;
    player->SaveGame();
}

constexpr int kWidth = 1280, kHeight = 720;

enum class Drawing { None, Software, SdlAlone };

// Draws into SDL's software renderer from now on, at 1280x720.
bool DrawInSoftware(benchmark::State& state, engine::Engine& engine, Drawing drawing) {
    std::string error;
    auto backend =
        engine::SdlRenderBackend::CreateSoftware(kWidth, kHeight, error, drawing == Drawing::SdlAlone);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return false;
    }
    engine.Service<engine::Screen>()->Set(kWidth, kHeight, 96);
    engine.Service<engine::Renderer>()->ReplaceBackend(std::move(backend));
    return true;
}

void RunScene(benchmark::State& state, const std::string& scene, bool withStars,
              Drawing drawing = Drawing::None) {
    engine::Log::SetConsoleEnabled(false);
    test_support::TempDir data;
    PreparePlayer(data.Path(), withStars);
    Brisolo::Gameplay::bench::EndRun();  // one engine at a time
    Harness harness(Boot(data.Path()));
    if (!ReachScene(harness, scene)) {
        state.SkipWithError(("the " + scene + " scene was not reached").c_str());
        return;
    }
    if (drawing != Drawing::None && !DrawInSoftware(state, harness.Engine(), drawing)) return;
    harness.RunFor(5);  // past the scene's opening animations
    if (drawing == Drawing::Software)
        bench_support::SaveFrameIfAsked(*harness.Engine().Service<engine::Renderer>(),
                                        "MAP_FRAME_SCREENSHOT");
    for (auto _ : state) harness.Step();
    state.counters["gameSecondsPerSecond"] = RealTimeFactor();
    // How many components the scene holds, and how many of them the update pass visits.
    const engine::Lifecycle& lifecycle = harness.Engine().GetLifecycle();
    state.counters["components"] = static_cast<double>(lifecycle.LiveComponentCount());
    state.counters["updating"] = static_cast<double>(lifecycle.UpdatingComponentCount());
}

void BM_HeadlessEmptyFrame(benchmark::State& state) {
    Brisolo::Gameplay::bench::EndRun();  // one engine at a time
    engine::Engine engine;
    for (auto _ : state) engine.Step(Harness::kFrame);
    state.counters["gameSecondsPerSecond"] = RealTimeFactor();
}
BENCHMARK(BM_HeadlessEmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessMapScene(benchmark::State& state) {
    RunScene(state, "map", false);
}
BENCHMARK(BM_HeadlessMapScene)->Unit(benchmark::kMicrosecond);

void BM_HeadlessRestaurantScene(benchmark::State& state) {
    RunScene(state, "coffeeshop", true);
}
BENCHMARK(BM_HeadlessRestaurantScene)->Unit(benchmark::kMicrosecond);

void BM_SoftwareClearAndPresentOnly(benchmark::State& state) {
    std::string error;
    auto backend = engine::SdlRenderBackend::CreateSoftware(kWidth, kHeight, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        backend->BeginFrame({0, 0, 0, 1});
        backend->Present();
    }
}
BENCHMARK(BM_SoftwareClearAndPresentOnly)->Unit(benchmark::kMillisecond);

void BM_MapFrameInSoftware1280x720(benchmark::State& state) {
    RunScene(state, "map", false, Drawing::Software);
}
BENCHMARK(BM_MapFrameInSoftware1280x720)->Unit(benchmark::kMillisecond);

void BM_MapFrameBySdlAlone1280x720(benchmark::State& state) {
    RunScene(state, "map", false, Drawing::SdlAlone);
}
BENCHMARK(BM_MapFrameBySdlAlone1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
