// A CoffeeShop level played headless from its start to its time-out with a fixed tap script: how
// many game seconds a wall second simulates, and what one frame of the running level costs, beside
// a frame of the same restaurant scene with no level running.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/KitchenRun.h"

namespace Brisolo::Gameplay::bench {
namespace {

// Times the shared kitchen game in three ways: whole levels from start to time-out, single frames
// of a running level, and single frames with no level running. The first call to Run boots the
// game and later ones reuse it, so the level benchmarks finish with EndLevel to leave no level
// running for the next one. The station list, sinceTap and next hold the tap script's state
// between StepLevel calls.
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
        // Starting at the full interval makes the first StepLevel tap at once, because 1.5 plus
        // one frame already reaches kTapEvery.
        double sinceTap = kTapEvery;
        std::size_t next = 0;
        // This clock covers the stepping alone; the benchmark's own time also includes StartLevel,
        // the station lookup and EndLevel.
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
// An iteration is a whole level, so the count is fixed at 2, and the averaged counters divide by
// that.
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
        // The level can end during the measurement. A new one is started off the clock, and the
        // same station list and tap state carry on into it.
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
}  // namespace Brisolo::Gameplay::bench
