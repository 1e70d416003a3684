/*
 * Loads small JSON scenes and prefabs through a SceneSystem and checks the objects, field values
 * and life-cycle order that result. The fixture writes the documents to a temporary folder and
 * builds the system over it; asynchronous requests then take effect when the engine is stepped.
 * Linker holds fields of several kinds for the loader to fill, and logs its Awake and Start calls
 * to the global `hooks`. That log outlives a test, so the fixture clears it first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneSystem.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Calls in the order they happened, such as "A.Awake"; one list for all Linkers, so order across
// objects and scenes can be compared.
std::vector<std::string> hooks;

class Linker : public Component {
    ENGINE_COMPONENT(Linker, Component)
public:
    Ref<SceneObject> target;
    Ref<Linker> peer;
    std::vector<Ref<SceneObject>> list;
    int count = 0;
    std::string label;
    Color tint;
    std::vector<int> numbers;
    // Set in Awake and left out of VisitFields, so it can only tell whether `peer` was resolved by
    // then.
    bool sawPeerInAwake = false;
    // The names given here are the JSON keys. A key with no match, such as "bogus" in Broken.json,
    // is reported as a problem.
    void VisitFields(FieldVisitor& v) override {
        Component::VisitFields(v);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("list", list);
        v.Field("count", count);
        v.Field("label", label);
        v.Field("tint", tint);
        v.Field("numbers", numbers);
    }
    void Awake() override {
        hooks.push_back(gameObject().Name() + ".Awake");
        sawPeerInAwake = static_cast<bool>(peer);
    }
    void Start() override { hooks.push_back(gameObject().Name() + ".Start"); }
};
ENGINE_REGISTER_COMPONENT(Linker) {}

// An ofstream doesn't create folders, so they are made first. The temporary stream closes at the
// end of its statement, so the text is written out before the function returns.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        hooks.clear();
        // A refers to B, which comes later in the document, so references can't be resolved object
        // by object. Hidden starts inactive. W is a renamed Widget whose override reaches its
        // child through a path and a component type, "Inner:Linker".
        Write(dir / "scenes/First.json", R"({"name":"First","guid":"g-first","buildIndex":0,"objects":[
            {"name":"A","components":[{"type":"Linker","peer":{"ref":"B:Linker"},"count":3,"label":"x",
              "tint":"#FF000080","numbers":[1,2]}]},
            {"name":"B","components":[{"type":"Linker","target":{"ref":"A"}}],
             "children":[{"name":"Hidden","active":false,"components":[{"type":"Linker"}]}]},
            {"prefab":"prefabs/Widget","name":"W","overrides":{"Inner:Linker":{"target":{"ref":"A"}}}}]})");
        // Has no buildIndex, so the tests unload this scene by its handle.
        Write(dir / "scenes/Second.json", R"({"name":"Second","guid":"g-second","objects":[
            {"name":"C","components":[{"type":"Linker"}]}]})");
        // The override path starts at the placed prefab, not at Holder.
        Write(dir / "scenes/Nested.json", R"({"name":"Nested","objects":[{"name":"Holder","children":[
            {"prefab":"prefabs/Widget","name":"Inside","overrides":{"Inner:Linker":{"count":9}}}]}]})");
        // Holds three problems in a known order: an unknown component type, an unknown field and a
        // reference to an object that doesn't exist.
        Write(dir / "scenes/Broken.json", R"({"name":"Broken","objects":[
            {"name":"D","components":[{"type":"NoSuchType"},{"type":"Linker","bogus":1,"peer":{"ref":"Nowhere"}}]}]})");
        // The root's target is written with the prefab's own root name, and must still resolve
        // when the placed copy is called W or Inside.
        Write(dir / "prefabs/Widget.json", R"({"root":{"name":"Widget","components":[{"type":"Linker",
            "target":{"ref":"Widget/Inner"}}],"children":[{"name":"Inner","components":[{"type":"Linker"}]}]}})");
        auto source = std::make_shared<FolderDocumentSource>(dir.Path());
        engine.SetService<DocumentSource>(source);
        scenes = std::make_unique<SceneSystem>(engine, source);
    }
    ~SceneTest() override { scenes.reset(); }

    // Steps at most three frames and stops once the operation is done. It doesn't check the
    // outcome, so callers test Succeeded(), also for loads that are meant to fail.
    AsyncHandle<SceneLoadResult> Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive) {
        auto op = scenes->LoadSceneAsync(name, mode);
        for (int i = 0; i < 3 && !op->IsDone(); ++i) engine.Step(1.0 / 60);
        return op;
    }

    // Members are destroyed from the bottom up: the scene system goes before the engine it refers
    // to, and the folder goes last.
    test_support::TempDir dir;
    Engine engine;
    std::unique_ptr<SceneSystem> scenes;
};

TEST_F(SceneTest, LoadCompletesOnALaterFrameWithEveryObjectAwakeBeforeAnyStart) {
    auto op = scenes->LoadSceneAsync("First", LoadSceneMode::Additive);
    EXPECT_FALSE(op->IsDone());
    std::vector<std::string> atCompletion;
    // Copies the log at the moment of completion. Four Awakes and no Start in the copy show that
    // completion falls between the two; Hidden is absent because it is inactive.
    op->OnCompleted([&](AsyncOperation&) { atCompletion = hooks; });
    engine.Step(1.0 / 60);
    ASSERT_TRUE(op->Succeeded());
    EXPECT_EQ(atCompletion, (std::vector<std::string>{"A.Awake", "B.Awake", "W.Awake", "Inner.Awake"}));
    EXPECT_EQ(op->Result().info.guid, "g-first");
    engine.Step(1.0 / 60);
    EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake", "B.Awake", "W.Awake", "Inner.Awake", "A.Start",
                                               "B.Start", "W.Start", "Inner.Start"}));
}

TEST_F(SceneTest, FieldsAndReferencesResolveIncludingPrefabsAndOverrides) {
    ASSERT_TRUE(Load("First")->Succeeded());
    SceneObject* a = engine.Find("A");
    SceneObject* b = engine.Find("B");
    SceneObject* w = engine.Find("W");
    ASSERT_TRUE(a && b && w);
    auto* la = a->GetComponent<Linker>();
    EXPECT_EQ(la->peer.Get(), b->GetComponent<Linker>());
    // B is built after A, so this holds only if references are set before the first Awake.
    EXPECT_TRUE(la->sawPeerInAwake);
    EXPECT_EQ(la->count, 3);
    EXPECT_EQ(la->label, "x");
    // The last two hex digits of "#FF000080" are alpha: 0x80 is 128, about 0.502 of full.
    EXPECT_NEAR(la->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(la->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(b->GetComponent<Linker>()->target.Get(), a);
    EXPECT_EQ(w->GetComponent<Linker>()->target.Get(), w->FindChild("Inner"));
    // The override points out of the prefab, to an object of the scene around it.
    EXPECT_EQ(w->FindChild("Inner")->GetComponent<Linker>()->target.Get(), a);
    EXPECT_FALSE(b->FindChild("Hidden")->GetComponent<Linker>()->HasAwoken());
}

TEST_F(SceneTest, StartsFollowWakeOrderAcrossScenes) {
    // Both loads are requested before any step, so C, from the scene asked for first, must start
    // before First's objects.
    scenes->LoadSceneAsync("Second", LoadSceneMode::Additive);
    scenes->LoadSceneAsync("First", LoadSceneMode::Additive);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    std::vector<std::string> starts;
    for (auto& h : hooks) {
        if (h.ends_with(".Start")) starts.push_back(h);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"C.Start", "A.Start", "B.Start", "W.Start", "Inner.Start"}));
}

TEST_F(SceneTest, SingleModeReplacesScenesButKeepsPersistentObjects) {
    ASSERT_TRUE(Load("First")->Succeeded());
    // Without this mark A would go with the rest of First, as B does.
    engine.MarkPersistent(*engine.Find("A"));
    ASSERT_TRUE(Load("Second", LoadSceneMode::Single)->Succeeded());
    EXPECT_NE(engine.Find("A"), nullptr);
    EXPECT_EQ(engine.Find("B"), nullptr);
    EXPECT_NE(engine.Find("C"), nullptr);
    EXPECT_EQ(engine.ActiveScene().Name(), "Second");
}

TEST_F(SceneTest, UnloadByHandleAndByBuildIndex) {
    auto first = Load("First");
    auto second = Load("Second");
    // Index 0 is First's buildIndex. Unloading also waits for a step.
    auto byIndex = scenes->UnloadSceneAsync(0);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(byIndex->Succeeded());
    EXPECT_EQ(engine.Find("A"), nullptr);
    auto byHandle = scenes->UnloadSceneAsync(second->Result().handle);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(byHandle->Succeeded());
    EXPECT_EQ(engine.Find("C"), nullptr);
    // First is already gone, so the request finishes without success.
    auto again = scenes->UnloadSceneAsync(0);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(again->Succeeded());
}

TEST_F(SceneTest, InjectedAndMissingLoadsFailCleanly) {
    // Failures are injected by guid while the load below asks by name. Second.json itself is
    // valid, so only the injection makes it fail.
    scenes->FailLoadsOf("g-second");
    EXPECT_FALSE(Load("Second")->Succeeded());
    EXPECT_FALSE(Load("Missing")->Succeeded());
    EXPECT_EQ(engine.Find("C"), nullptr);
}

TEST_F(SceneTest, ProblemsAreReportedNotThrown) {
    std::vector<std::string> problems;
    std::string error;
    auto doc = scenes->Documents().LoadDocument("scenes/Broken", error);
    ASSERT_TRUE(doc);
    // Loads at once, without a frame, and collects the problems in the caller's list.
    scenes->LoadSceneNow(*scenes->Documents().FindScene("Broken"), *doc, problems);
    // An assertion, because the lines below index three entries.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("NoSuchType"), std::string::npos);
    EXPECT_NE(problems[1].find("bogus"), std::string::npos);
    EXPECT_NE(problems[2].find("Nowhere"), std::string::npos);
}

TEST_F(SceneTest, APrefabPlacedAsAChildResolvesItsOwnPathsAndOverrides) {
    ASSERT_TRUE(Load("Nested")->Succeeded());
    SceneObject* inside = engine.Find("Holder/Inside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->GetComponent<Linker>()->target.Get(), inside->FindChild("Inner"));
    EXPECT_EQ(inside->FindChild("Inner")->GetComponent<Linker>()->count, 9);
}

TEST_F(SceneTest, InstantiateRemapsInnerReferencesOnly) {
    ASSERT_TRUE(Load("First")->Succeeded());
    SceneObject* w = engine.Find("W");
    // Works at once: the copy has awoken by the time the call returns, whereas InstantiateAsync
    // below needs a step.
    SceneObject& copy = Instantiate(*w);
    auto* copied = copy.GetComponent<Linker>();
    EXPECT_EQ(copied->target.Get(), copy.FindChild("Inner"));  // inner: the copy's child
    EXPECT_EQ(copy.FindChild("Inner")->GetComponent<Linker>()->target.Get(),
              engine.Find("A"));  // outer: kept
    EXPECT_TRUE(copied->HasAwoken());
    auto instance = scenes->InstantiateAsync("prefabs/Widget");
    EXPECT_FALSE(instance->IsDone());
    engine.Step(1.0 / 60);
    ASSERT_TRUE(instance->Succeeded());
    SceneObject* built = instance->Result().Get();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponent<Linker>()->target.Get(), built->FindChild("Inner"));
}

}  // namespace
}  // namespace engine
