// The engine core's own costs: one busy frame step, and raising an event to many listeners.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/KitchenRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class BenchSpinner : public Component {
    ENGINE_COMPONENT(BenchSpinner, Component)
public:
    void Update() override { gameObject().transform.localRotation += 90 * Time::DeltaTime(); }
};
ENGINE_REGISTER_COMPONENT(BenchSpinner) {}

class BenchWaiter : public Component {
    ENGINE_COMPONENT(BenchWaiter, Component)
public:
    Routine WaitSeconds(double seconds) {
        for (;;) co_await Seconds(seconds);
    }
    Routine WaitFrames() {
        for (;;) co_await NextFrame();
    }
};
ENGINE_REGISTER_COMPONENT(BenchWaiter) {}

// The floor of the next one: a frame of an engine with the tween system and nothing else.
void BM_EmptyFrameStep(benchmark::State& state) {
    Brisolo::Gameplay::bench::EndRun();  // one engine at a time
    Engine engine;
    TweenSystem::Install(engine);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_EmptyFrameStep)->Unit(benchmark::kMicrosecond);

// 2,000 updating components, 500 live routines (half waiting seconds, half the next frame) and 500
// running tweens.
void BM_FrameStep(benchmark::State& state) {
    Brisolo::Gameplay::bench::EndRun();  // one engine at a time
    Engine engine;
    TweenSystem& tweens = TweenSystem::Install(engine);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        SceneObject& object = engine.CreateObject("Object " + std::to_string(i));
        object.AddComponent<BenchSpinner>();
        objects.push_back(&object);
    }
    for (int i = 0; i < 500; ++i) {
        BenchWaiter& waiter = *objects[i]->AddComponent<BenchWaiter>();
        waiter.StartRoutine(i % 2 == 0 ? waiter.WaitSeconds(0.05 + 0.001 * i) : waiter.WaitFrames());
        MoveLocalX(*objects[i], 100, 1 + 0.01f * i).SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step(kFrame);  // starts and the tweens' first step
    for (auto _ : state) engine.Step(kFrame);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.counters["components"] = static_cast<double>(engine.GetLifecycle().LiveComponentCount());
    state.counters["updating"] = static_cast<double>(engine.GetLifecycle().UpdatingComponentCount());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_EventRaise100Listeners(benchmark::State& state) {
    Event<int> event;
    std::vector<Subscription> subscriptions;
    long long sum = 0;
    for (int i = 0; i < 100; ++i)
        subscriptions.push_back(event.Subscribe([&sum](int value) { sum += value; }));
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise100Listeners);

}  // namespace
}  // namespace engine
