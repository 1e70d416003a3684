/*
 * Pins the order of steps inside one engine frame and the order in which services are torn down.
 * Probes and components append labels through Note to the log behind frameLog, and the test
 * compares the whole list after a single Step. frameLog must point to a live vector before a hook
 * can call Note, and is cleared after the engine's scope has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::vector<std::string>* frameLog = nullptr;

void Note(std::string what) {
    frameLog->push_back(std::move(what));
}

class FrameProbe final : public FrameSystem {
public:
    void OnFrameBegin() override { Note("input"); }
    void OnAnimate() override { Note("tweens"); }
    void OnRender() override { Note("render"); }
};

class LateStarter : public Component {
    ENGINE_COMPONENT(LateStarter, Component)
public:
    void Start() override { Note("starts after tweens"); }
    void Update() override { Note("late update"); }
};
ENGINE_REGISTER_COMPONENT(LateStarter) {}

class Doomed : public Component {
    ENGINE_COMPONENT(Doomed, Component)
public:
    void OnDestroy() override { Note("deferred destroy"); }
};
ENGINE_REGISTER_COMPONENT(Doomed) {}

class Stage : public Component {
    ENGINE_COMPONENT(Stage, Component)
public:
    Doomed* doomed = nullptr;
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Requested during the update pass, yet the expected log has "deferred destroy" after the
        // end-of-frame routine and before "render".
        engine::Destroy(doomed);
    }
    void Delayed() { Note("delayed call"); }
    Routine Waits() {
        co_await NextFrame();
        Note("routine");
        // This runs after the frame's update pass, so the new component still gets its Start in
        // this frame, but "late update" is absent from the expected log.
        Engine::Current().CreateObject("Late").AddComponent<LateStarter>();
        co_await EndOfFrame();
        Note("end-of-frame routine");
    }
};
ENGINE_REGISTER_COMPONENT(Stage) {
    type.Method("Delayed", &Stage::Delayed);
}

TEST(EngineFrameTest, OneFrameRunsEveryStepInItsOrder) {
    std::vector<std::string> log;
    frameLog = &log;
    {
        Engine engine;
        FrameProbe probe;
        engine.AddFrameSystem(probe);
        SceneObject& object = engine.CreateObject("Stage");
        Stage& stage = *object.AddComponent<Stage>();
        stage.doomed = object.AddComponent<Doomed>();
        stage.Invoke("Delayed", 0);
        stage.StartRoutine(stage.Waits());
        engine.GetDispatcher().Post([] { Note("main-thread queue"); });
        ASSERT_TRUE(log.empty());

        engine.Step(1.0 / 60);
        // The probe is declared after the engine and so is destroyed before it; it has to be
        // unregistered while both are alive.
        engine.RemoveFrameSystem(probe);
    }
    frameLog = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"main-thread queue", "input", "start", "update", "delayed call",
                                             "routine", "tweens", "starts after tweens",
                                             "end-of-frame routine", "deferred destroy", "render"}));
}

// A service whose teardown needs another service: services go in reverse order of installation.
TEST(EngineServicesTest, ServicesGoLastInstalledFirstWhileEarlierOnesRemain) {
    struct Base {
        int value = 7;
    };
    struct Dependent {
        int* seen = nullptr;
        ~Dependent() {
            // Dependent was installed last and is destroyed first, so Base is still found and 7 is
            // stored; the opposite order would store -1.
            Base* base = Engine::Current().Service<Base>();
            *seen = base ? base->value : -1;
        }
    };
    int seen = 0;
    {
        Engine engine;
        engine.SetService(std::make_shared<Base>());
        engine.SetService(std::make_shared<Dependent>()).seen = &seen;
    }
    EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace engine
