#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;
std::string nextTag = "r";  // tag of the next Recorder, so even its Awake is labelled

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder, Component)
public:
    std::string tag = nextTag;
    int updates = 0;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void OnEnable() override { journal->push_back(tag + ".OnEnable"); }
    void Start() override {
        journal->push_back(tag + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { journal->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};
ENGINE_REGISTER_COMPONENT(Recorder) {}

class Special : public Recorder {
    ENGINE_COMPONENT(Special, Recorder)
};
ENGINE_REGISTER_COMPONENT(Special) {}

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { journal = &events; }
    ~LifecycleTest() override {
        engineHolder.reset();  // its teardown hooks still write to the journal
        journal = nullptr;
    }
    Recorder& Add(SceneObject& o, std::string tag) {
        nextTag = std::move(tag);
        return *o.AddComponent<Recorder>();
    }
    std::vector<std::string> events;
    std::optional<Engine> engineHolder{std::in_place};
    Engine& engine = *engineHolder;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    SceneObject& o = engine.CreateObject("A");
    Recorder& r = Add(o, "a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(r.updates, 0);
    engine.Step(1.0 / 60);
    EXPECT_EQ(events.back(), "a.Start");
    EXPECT_EQ(r.updates, 1);
    o.SetActive(false);
    o.SetActive(true);
    engine.Destroy(&o);
    EXPECT_EQ(events.back(), "a.OnEnable");  // destroy is deferred
    engine.Step(1.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable",
                                                "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
    SceneObject& parent = engine.CreateObject("P");
    parent.SetActive(false);
    SceneObject& child = engine.CreateObject("C", &parent);
    Recorder& r = Add(child, "c");
    engine.Step(0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(r.HasAwoken());
    parent.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    engine.Step(0.1);
    EXPECT_EQ(events.back(), "c.Start");
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartBeforeItEnds) {
    SceneObject& o = engine.CreateObject("A");
    Recorder& r = Add(o, "a");
    Recorder* spawned = nullptr;
    r.onUpdate = [&](Recorder&) {
        if (!spawned) spawned = &Add(engine.CreateObject("B"), "b");
    };
    engine.Step(0.1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->HasStarted());
    EXPECT_EQ(spawned->updates, 0);  // its first update is next frame
    engine.Step(0.1);
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(LifecycleTest, WakeBatchWakesEverythingBeforeAnyStartInWakeOrder) {
    {
        Engine::WakeBatch batch(engine);
        SceneObject& a = engine.CreateObject("A");
        Add(a, "a");
        SceneObject& b = engine.CreateObject("B");
        Add(b, "b");
        batch.AddRoot(a);
        batch.AddRoot(b);
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    engine.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                                "b.Start"}));
}

TEST_F(LifecycleTest, QueriesSkipInactiveUnlessAskedAndMatchSubclasses) {
    SceneObject& a = engine.CreateObject("A");
    a.SetActive(false);
    auto* special = a.AddComponent<Special>();
    SceneObject& b = engine.CreateObject("B");
    auto* plain = b.AddComponent<Recorder>();
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), plain);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(true), special);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(engine.FindObjectOfType<Special>(), nullptr);
    EXPECT_EQ(engine.FindComponentByType(Recorder::StaticType(), true), special);
    EXPECT_EQ(engine.Find("A"), nullptr);
    EXPECT_EQ(engine.Find("B"), &b);
}

TEST_F(LifecycleTest, WeakReferencesTestAbsentAfterDeferredDestroy) {
    SceneObject& o = engine.CreateObject("A");
    Ref<Recorder> ref(&Add(o, "a"));
    Ref<SceneObject> objectRef(&o);
    engine.Destroy(&o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    engine.Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneUnload) {
    Scene& scene = engine.CreateScene("Level");
    SceneObject& keep = engine.CreateObjectIn(scene, "Keep");
    Add(keep, "keep");
    SceneObject& lose = engine.CreateObjectIn(scene, "Lose");
    Add(lose, "lose");
    engine.MarkPersistent(keep);
    Ref<SceneObject> kept(&keep), lost(&lose);
    engine.UnloadSceneNow(scene);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(events.back(), "lose.OnDestroy");
}

TEST_F(LifecycleTest, ExceptionInHookIsContainedAndTheFrameGoesOn) {
    SceneObject& o = engine.CreateObject("A");
    Recorder& thrower = Add(o, "t");
    Recorder& other = Add(engine.CreateObject("B"), "o");
    thrower.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(other.updates, 2);
    EXPECT_EQ(thrower.updates, 2);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    struct Pausable : Recorder {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto* p = engine.CreateObject("A").AddComponent<Pausable>();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
