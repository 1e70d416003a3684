// Frame pacing without vsync: one second of empty frames held to the display's rate by the pacer,
// reported as the rate reached beside the rate asked for, and the worst frame's distance from its due
// time (drift would show as a rate off the target, jitter as a late frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/app/FramePacer.h"

namespace {

using engine::FramePacer;

void BM_PacedSecondAt60Hz(benchmark::State& state) {
    constexpr int kFrames = 60;
    FramePacer pacer(kFrames);
    double worstLateness = 0;
    double seconds = 0;
    for (auto _ : state) {
        pacer.Wait();  // the schedule starts here
        const auto start = FramePacer::Clock::now();
        for (int frame = 1; frame <= kFrames; ++frame) {
            pacer.Wait();
            const double due = static_cast<double>(frame) / kFrames;
            const double at = std::chrono::duration<double>(FramePacer::Clock::now() - start).count();
            worstLateness = std::max(worstLateness, at - due);
        }
        seconds += std::chrono::duration<double>(FramePacer::Clock::now() - start).count();
    }
    state.counters["fps"] = static_cast<double>(state.iterations()) * kFrames / seconds;
    state.counters["displayRate"] = kFrames;
    state.counters["worstLateMs"] = worstLateness * 1000;
}
BENCHMARK(BM_PacedSecondAt60Hz)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
