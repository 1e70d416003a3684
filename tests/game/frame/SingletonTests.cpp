/*
 * Exercises the two singleton bases through one small component each. A SingletonInstance belongs
 * to its scene: GetInstance gives null when none is awake, and a second one removes itself. A
 * Singleton is created on first request and outlives the scene it came from. Each test builds its
 * own engine, so no instance carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/frame/Singleton.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo {
namespace {

class SceneManagerProbe : public SingletonInstance<SceneManagerProbe> {
    ENGINE_COMPONENT(SceneManagerProbe, engine::Component)
public:
    // Counts OnInitialize calls, so that a repeated or missing one shows up.
    int initialized = 0;

protected:
    void OnInitialize() override { ++initialized; }
};
ENGINE_REGISTER_COMPONENT(SceneManagerProbe) {}

class PersistentProbe : public Singleton<PersistentProbe> {
    ENGINE_COMPONENT(PersistentProbe, engine::Component)
public:
    // Becomes the name of an object that GetInstance creates, followed by "(Singleton)".
    static constexpr const char* FullTypeName = "Brisolo.PersistentProbe";
};
ENGINE_REGISTER_COMPONENT(PersistentProbe) {}

TEST(SingletonTest, ASecondSceneManagerRemovesItselfAtTheEndOfTheFrame) {
    engine::Engine engine;
    auto* first = engine.CreateObject("First").AddComponent<SceneManagerProbe>();
    engine::SceneObject& second = engine.CreateObject("Second");
    auto* duplicate = second.AddComponent<SceneManagerProbe>();
    EXPECT_EQ(duplicate->initialized, 1);  // a doomed duplicate still initialises once
    EXPECT_EQ(SceneManagerProbe::GetInstance(), first);
    // Refers to the whole object, so the test shows that the duplicate's object goes and not just
    // its component. After the step, `duplicate` and `second` must not be used.
    engine::Ref<engine::SceneObject> secondRef(&second);
    EXPECT_TRUE(secondRef);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SceneManagerProbe::GetInstance(), first);
}

TEST(SingletonTest, AnUnloadedSceneManagerIsAbsentUntilOneWakesAgain) {
    engine::Engine engine;
    engine::Scene& scene = engine.CreateScene("Map");
    engine.CreateObjectIn(scene, "Manager").AddComponent<SceneManagerProbe>();
    EXPECT_NE(SceneManagerProbe::GetInstance(), nullptr);
    engine.UnloadSceneNow(scene);
    // Neither a stale pointer nor a replacement made on demand: the answer is null until another
    // instance wakes.
    EXPECT_EQ(SceneManagerProbe::GetInstance(), nullptr);
    auto* again = engine.CreateObject("Manager").AddComponent<SceneManagerProbe>();
    EXPECT_EQ(SceneManagerProbe::GetInstance(), again);
}

TEST(SingletonTest, GetInstanceCreatesOnePersistentObjectThatSurvivesAnUnload) {
    engine::Engine engine;
    PersistentProbe* created = PersistentProbe::GetInstance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(PersistentProbe::GetInstance(), created);
    EXPECT_EQ(created->gameObject().Name(), "Brisolo.PersistentProbe(Singleton)");
    EXPECT_EQ(created->gameObject().GetScene(), &engine.PermanentScene());
    EXPECT_EQ(engine.FindObjectsOfType<PersistentProbe>().size(), 1u);
    // Unloading the active scene does not touch the instance, because its object sits in the
    // permanent scene.
    engine.UnloadSceneNow(engine.ActiveScene());
    EXPECT_EQ(PersistentProbe::GetInstance(), created);
}

TEST(SingletonTest, AnAuthoredPersistentManagerTakesTheSuffixAndOutlivesItsScene) {
    engine::Engine engine;
    engine::Scene& splash = engine.CreateScene("Splash");
    auto* authored = engine.CreateObjectIn(splash, "SceneSwitcher").AddComponent<PersistentProbe>();
    // An instance placed by hand keeps its own name and gains the suffix; FullTypeName plays no
    // part here.
    EXPECT_EQ(authored->gameObject().Name(), "SceneSwitcher(Singleton)");
    engine.UnloadSceneNow(splash);
    EXPECT_EQ(PersistentProbe::GetInstance(), authored);
}

}  // namespace
}  // namespace Brisolo
