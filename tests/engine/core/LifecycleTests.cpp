/*
 * Pins the life of components and objects: the order of hooks, activation through the hierarchy,
 * deferred and immediate destruction, scenes, queries and the update list. Recorder writes its
 * hooks into a shared journal under a tag and counts its updates, and tests inject behaviour
 * through its callbacks. The fixture owns both the event list and the engine, and takes the engine
 * down first. Step moves a test past Start, the update pass and deferred destroys; several other
 * effects are checked without a step, since they happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;
std::string nextTag = "r";  // tag of the next Recorder, so even its Awake is labelled

// Writes its hooks to the journal, except Update, which is counted instead so that the event lists
// stay short. The count goes up before onUpdate runs, so an update whose callback throws is still
// counted.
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

// Overrides no hook at all, so it counts as a live component but stays off the update list.
class Still : public Component {
    ENGINE_COMPONENT(Still, Component)
};
ENGINE_REGISTER_COMPONENT(Still) {}

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { journal = &events; }
    ~LifecycleTest() override {
        engineHolder.reset();  // its teardown hooks still write to the journal
        journal = nullptr;
    }
    Recorder& Add(SceneObject& o, std::string tag) {
        // The tag has to be set before AddComponent, which on an active object runs Awake and
        // OnEnable before it returns.
        nextTag = std::move(tag);
        return *o.AddComponent<Recorder>();
    }
    std::vector<std::string> events;
    std::optional<Engine> engineHolder{std::in_place};
    // Refers into engineHolder, so it must not be used once the destructor has reset the holder.
    Engine& engine = *engineHolder;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    SceneObject& o = engine.CreateObject("A");
    Recorder& r = Add(o, "a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(r.updates, 0);
    // One step runs both Start and the first Update, in that order.
    engine.Step(1.0 / 60);
    EXPECT_EQ(events.back(), "a.Start");
    EXPECT_EQ(r.updates, 1);
    // Switching off and on runs OnDisable and OnEnable inside these calls, and the final list
    // shows that neither Awake nor Start is repeated.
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
    // Nothing wakes during this step, because the child is active itself but its parent is not.
    engine.Step(0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(r.HasAwoken());
    parent.SetActive(true);
    // Activating the parent wakes the child inside the call, while Start waits for the next step.
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    engine.Step(0.1);
    EXPECT_EQ(events.back(), "c.Start");
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartBeforeItEnds) {
    SceneObject& o = engine.CreateObject("A");
    Recorder& r = Add(o, "a");
    Recorder* spawned = nullptr;
    r.onUpdate = [&](Recorder&) {
        // The null check limits this to one spawn; without it, the second step would create
        // another object and move the pointer to it.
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
        // While the batch lives, the new components stay asleep. Closing the scope wakes them in
        // the order their roots were added, with Awake and OnEnable run for a before b is touched.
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
    // With inactive objects included, the first match is the Special on the older object A, found
    // although the query names its base type.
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
    // The unload destroys "Lose" before it returns, with no step needed, and leaves the object
    // marked persistent alone.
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
    // Two counted updates show that the throwing component is not disabled after its first
    // failure.
    EXPECT_EQ(thrower.updates, 2);
}

TEST_F(LifecycleTest, OnlyTypesThatOverrideUpdateAreOnTheUpdateList) {
    const struct {
        const TypeInfo& type;
        bool updates;
    } cases[] = {{Component::StaticType(), false},
                 {Still::StaticType(), false},
                 {Recorder::StaticType(), true},
                 {Special::StaticType(), true}};
    // Special declares no Update of its own but inherits Recorder's, so it belongs on the list as
    // well.
    for (const auto& c : cases) EXPECT_EQ(c.type.Updates(), c.updates) << c.type.Name();

    SceneObject& o = engine.CreateObject("A");
    o.AddComponent<Still>();
    Recorder& r = Add(o, "r");
    EXPECT_EQ(engine.GetLifecycle().LiveComponentCount(), 2u);
    EXPECT_EQ(engine.GetLifecycle().UpdatingComponentCount(), 1u);
    // Destroys just the component, not its object; Still stays alive, which leaves one live
    // component and none updating.
    engine.Destroy(&r);
    engine.Step(0.1);
    EXPECT_EQ(engine.GetLifecycle().LiveComponentCount(), 1u);
    EXPECT_EQ(engine.GetLifecycle().UpdatingComponentCount(), 0u);
}

TEST_F(LifecycleTest, AParentDeactivatedDuringTheUpdatePassStopsItsSubtreeAtOnce) {
    // Created first, so it updates before the deep component and can switch the parent off while
    // that one is still waiting in the same pass.
    Recorder& first = Add(engine.CreateObject("First"), "first");
    SceneObject& parent = engine.CreateObject("P");
    SceneObject& child = engine.CreateObject("C", &parent);
    SceneObject& grandchild = engine.CreateObject("G", &child);
    Recorder& deep = Add(grandchild, "deep");
    engine.Step(0.1);
    ASSERT_EQ(deep.updates, 1);
    first.onUpdate = [&](Recorder&) { parent.SetActive(false); };
    engine.Step(0.1);
    EXPECT_EQ(deep.updates, 1);  // later in the same pass, already inactive
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // The grandchild's own flag is untouched by its ancestor, so switching the parent back on is
    // enough to revive it.
    EXPECT_TRUE(grandchild.activeSelf());
    first.onUpdate = nullptr;
    parent.SetActive(true);
    engine.Step(0.1);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    EXPECT_EQ(deep.updates, 2);
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentAndBackFollowsThroughTheSubtree) {
    SceneObject& hidden = engine.CreateObject("Hidden");
    hidden.SetActive(false);
    SceneObject& inner = engine.CreateObject("Inner", &hidden);
    SceneObject& moving = engine.CreateObject("Moving");
    SceneObject& leaf = engine.CreateObject("Leaf", &moving);
    SceneObject& offLeaf = engine.CreateObject("OffLeaf", &moving);
    offLeaf.SetActive(false);
    Recorder& r = Add(leaf, "leaf");
    engine.Step(0.1);
    // Inner is active itself but sits under Hidden, so the move disables the leaf at once, two
    // levels below the cause.
    moving.SetParent(&inner);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_EQ(events.back(), "leaf.OnDisable");
    engine.Step(0.1);
    EXPECT_EQ(r.updates, 1);
    hidden.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_FALSE(offLeaf.activeInHierarchy());  // its own flag still holds it back
    moving.SetParent(nullptr);
    // Moving has already left this subtree, so hiding it again must not reach the leaf.
    hidden.SetActive(false);
    EXPECT_TRUE(leaf.activeInHierarchy());
    engine.Step(0.1);
    // Of the three steps, the leaf missed the middle one, which ran under the inactive parent.
    EXPECT_EQ(r.updates, 2);
    // A child made under an inactive parent starts inactive.
    EXPECT_FALSE(engine.CreateObject("New", &inner).activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentsDestroyedDuringTheUpdatePassAreSkippedAndTheRestKeepTheirOrder) {
    std::vector<Recorder*> all;
    for (int i = 0; i < 200; ++i) all.push_back(&Add(engine.CreateObject("O"), std::to_string(i)));
    engine.Step(0.1);
    std::vector<std::string> order;
    for (Recorder* r : all) r->onUpdate = [&order](Recorder& self) { order.push_back(self.tag); };
    // Number 50 destroys three in four of the others, earlier and later ones alike, once.
    bool destroyed = false;
    all[50]->onUpdate = [&](Recorder& self) {
        order.push_back(self.tag);
        // The exchange returns the old value, so the destroying loop runs on the first call and
        // later passes stop here.
        if (std::exchange(destroyed, true)) return;
        for (int i = 0; i < 200; ++i) {
            // 50 is not a multiple of four, so without the second test the component would destroy
            // itself in its own callback.
            if (i % 4 != 0 && i != 50) DestroyImmediate(&all[i]->gameObject());
        }
    };
    // Builds the expected tags. Indices up to firstSkipping are listed unconditionally, since they
    // ran before the destruction; after that, multiples of four and 50 remain. A skip of -1 leaves
    // nothing out.
    const auto expect = [](int firstSkipping, int skip) {
        std::vector<std::string> tags;
        for (int i = 0; i < 200; ++i) {
            if (i == skip) continue;
            if (i <= firstSkipping || i % 4 == 0 || i == 50) tags.push_back(std::to_string(i));
        }
        return tags;
    };
    engine.Step(0.1);
    // In this pass 0 to 50 have all run by the time the others are destroyed, followed by 52, 56
    // and so on up to 196.
    EXPECT_EQ(order, expect(50, -1));
    order.clear();
    engine.Step(0.1);
    EXPECT_EQ(order, expect(-1, -1));
    // Fifty multiples of four lie between 0 and 196, and number 50 makes 51.
    EXPECT_EQ(engine.GetLifecycle().UpdatingComponentCount(), 51u);
    // After the list was compacted, a destroy still finds its entry.
    DestroyImmediate(&all[196]->gameObject());
    order.clear();
    engine.Step(0.1);
    EXPECT_EQ(order, expect(-1, 196));
    EXPECT_EQ(engine.GetLifecycle().UpdatingComponentCount(), 50u);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    struct Pausable : Recorder {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto* p = engine.CreateObject("A").AddComponent<Pausable>();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    // No step is taken, so the pause hook must have run inside each SetApplicationPaused call.
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
