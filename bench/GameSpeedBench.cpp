// Headless game speed: how many game seconds a wall second runs on the map and in a restaurant, next
// to an engine frame with nothing in it (the floor every frame pays).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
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

void RunScene(benchmark::State& state, const std::string& scene, bool withStars) {
    engine::Log::SetConsoleEnabled(false);
    test_support::TempDir data;
    PreparePlayer(data.Path(), withStars);
    Harness harness(Boot(data.Path()));
    if (!ReachScene(harness, scene)) {
        state.SkipWithError(("the " + scene + " scene was not reached").c_str());
        return;
    }
    harness.RunFor(5);  // past the scene's opening animations
    for (auto _ : state) harness.Step();
    state.counters["gameSecondsPerSecond"] = RealTimeFactor();
}

void BM_HeadlessEmptyFrame(benchmark::State& state) {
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

}  // namespace
