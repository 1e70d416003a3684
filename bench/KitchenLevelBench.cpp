// A CoffeeShop level played headless from its start to its time-out with a fixed tap script: how
// many game seconds a wall second simulates, and what one frame of the running level costs, beside
// a frame of the same restaurant scene with no level running.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "tests/support/Harness.h"

namespace Brisolo::Gameplay {
namespace {

constexpr double kTapEvery = 1.5;  // seconds between two taps of the script

// One booted game, moved into CoffeeShop once and shared by the benchmarks.
class KitchenRun {
public:
    KitchenRun() : harness_(Options()) {
        harness_.RunFor(2.5);
        harness_.Call("PrivacyIDFAView.AcceptTerms");
        harness_.RunFor(12);
        harness_.Call("GameManager.SwitchToGamePlayScene");
        // A first visit starts the first level by itself; let it end and go back to the lobby.
        ready_ = harness_.RunUntil([] { return Level() && Level()->IsGameInited(); }, 40);
        if (ready_) EndLevel();
    }

    bool Ready() const { return ready_; }
    test_support::Harness& Harness() { return harness_; }
    static GameplayManager* Level() { return GameplayManager::GetInstance(); }

    // The stations in name order: the script taps them round and round.
    std::vector<InteractableObject*> Stations() {
        std::vector<InteractableObject*> stations = harness_.Engine().FindObjectsOfType<InteractableObject>();
        std::sort(stations.begin(), stations.end(),
                  [](auto* a, auto* b) { return a->gameObject().Name() < b->gameObject().Name(); });
        return stations;
    }

    // Starts a level and steps until it runs.
    bool StartLevel() {
        Level()->StartGame();
        return harness_.RunUntil([] { return Level()->IsGameInited(); }, 10);
    }
    // One frame of the script: a tap every kTapEvery seconds of level time.
    void StepLevel(std::vector<InteractableObject*>& stations, double& sinceTap, std::size_t& next) {
        sinceTap += test_support::Harness::kFrame;
        if (sinceTap >= kTapEvery && !stations.empty()) {
            sinceTap = 0;
            stations[next++ % stations.size()]->Interact();
        }
        harness_.Step();
    }
    void EndLevel() {
        if (Level()->IsGameInited()) Level()->GameOver(false);
        Level()->BacktoGameMenu(true);
        harness_.Step();
    }

private:
    static test_support::HarnessOptions Options() {
        test_support::HarnessOptions options;
        options.bootGame = true;
        return options;
    }
    test_support::Harness harness_;
    bool ready_ = false;
};

KitchenRun& Run() {
    static auto* run = new KitchenRun();  // kept for the whole process: the engine outlives every benchmark
    return *run;
}

void BM_CoffeeShopLevelToTimeOut(benchmark::State& state) {
    KitchenRun& run = Run();
    if (!run.Ready()) {
        state.SkipWithError("CoffeeShop did not start a level");
        return;
    }
    double gameSeconds = 0, wallSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        if (!run.StartLevel()) {
            state.SkipWithError("the level did not start");
            return;
        }
        std::vector<InteractableObject*> stations = run.Stations();
        double sinceTap = kTapEvery;
        std::size_t next = 0;
        const auto begin = std::chrono::steady_clock::now();
        while (KitchenRun::Level()->IsGameInited()) {
            run.StepLevel(stations, sinceTap, next);
            gameSeconds += test_support::Harness::kFrame;
            ++frames;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        run.EndLevel();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CoffeeShopLevelToTimeOut)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CoffeeShopLevelFrame(benchmark::State& state) {
    KitchenRun& run = Run();
    if (!run.Ready() || !run.StartLevel()) {
        state.SkipWithError("CoffeeShop did not start a level");
        return;
    }
    std::vector<InteractableObject*> stations = run.Stations();
    double sinceTap = kTapEvery;
    std::size_t next = 0;
    for (auto _ : state) {
        run.StepLevel(stations, sinceTap, next);
        if (!KitchenRun::Level()->IsGameInited()) {
            state.PauseTiming();
            run.EndLevel();
            run.StartLevel();
            state.ResumeTiming();
        }
    }
    state.counters["stations"] = static_cast<double>(stations.size());
    run.EndLevel();
}
BENCHMARK(BM_CoffeeShopLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyRestaurantFrame(benchmark::State& state) {
    KitchenRun& run = Run();
    if (!run.Ready()) {
        state.SkipWithError("CoffeeShop did not load");
        return;
    }
    for (auto _ : state) run.Harness().Step();
}
BENCHMARK(BM_EmptyRestaurantFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brisolo::Gameplay
