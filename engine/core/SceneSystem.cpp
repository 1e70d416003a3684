/*
 * Turns requests to load, unload or instantiate into jobs and runs them at the start of a frame. A
 * public call only queues a closure and returns an operation; the closure later does the work and
 * marks that operation failed or succeeded. Scene loads pass from QueueLoad to LoadSceneNow, which
 * builds the objects inside a wake batch. Events are raised before the operation completes, so
 * their handlers see the result before anyone waiting on it.
 */
#include "engine/core/SceneSystem.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"

namespace engine {

// The argument's value is unused; its type picks the overload.
const EnumNames<LoadSceneMode>& EnumNamesOf(LoadSceneMode) {
    static const EnumNames<LoadSceneMode> names{{LoadSceneMode::Single, "Single"},
                                                {LoadSceneMode::Additive, "Additive"}};
    return names;
}

SceneSystem::SceneSystem(Engine& engine, std::shared_ptr<DocumentSource> source)
    : engine_(engine), source_(std::move(source)) {
    // The engine is given this object by reference, so the destructor must take it off again, and
    // the engine must outlive it.
    engine_.AddFrameSystem(*this);
}

SceneSystem::~SceneSystem() {
    engine_.RemoveFrameSystem(*this);
}

bool SceneSystem::ShouldFail(const SceneInfo& info) const {
    // A scene with build index 2 also matches the entry "#2".
    return failing_.count(info.key) || failing_.count(info.guid) || failing_.count(info.name) ||
           failing_.count("#" + std::to_string(info.buildIndex));
}

AsyncHandle<SceneLoadResult> SceneSystem::LoadSceneAsync(const std::string& keyGuidOrName,
                                                         LoadSceneMode mode) {
    return QueueLoad(source_->FindScene(keyGuidOrName), "scene \"" + keyGuidOrName + "\"", mode);
}

AsyncHandle<SceneLoadResult> SceneSystem::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(source_->FindScene(buildIndex), "build scene " + std::to_string(buildIndex), mode);
}

// The scene was looked up when the request was made, but a missing one is reported only when the
// job runs, so callers see each failure through the operation.
AsyncHandle<SceneLoadResult> SceneSystem::QueueLoad(std::optional<SceneInfo> info, std::string what,
                                                    LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncResult<SceneLoadResult>>();
    jobs_.push_back({[this, operation, info, what, mode] {
        if (!info) {
            Log::Error("Scene load failed: no {}", what);
            return operation->Fail("no " + what);
        }
        // Tested when the job runs, so a failure set after the request but before that frame still
        // counts.
        if (ShouldFail(*info)) {
            Log::Error("Scene load failed: {} (made to fail)", info->key);
            return operation->Fail("load of " + info->key + " made to fail");
        }
        std::string error;
        std::shared_ptr<const Json> document = source_->LoadDocument(info->key, error);
        // Every check that returns early comes before the unloading below, so a load that fails
        // here leaves the current scenes in place.
        if (!document) {
            Log::Error("Scene load failed: {}", error);
            return operation->Fail(error);
        }
        operation->SetProgress(0.9f);
        if (mode == LoadSceneMode::Single) {
            // Collected first, so that the walk over the engine's scene list is over before
            // unloading starts to change it. The permanent scene is kept.
            std::vector<Scene*> others;
            for (const auto& scene : engine_.Scenes()) {
                if (scene.get() != &engine_.PermanentScene()) others.push_back(scene.get());
            }
            for (Scene* scene : others) {
                // Copied beforehand because the event is raised after the scene has been unloaded.
                SceneInfo gone{scene->Name(), scene->Guid(), scene->Key(), scene->BuildIndex()};
                engine_.UnloadSceneNow(*scene);
                sceneUnloaded_.Raise(gone);
            }
        }
        std::vector<std::string> problems;
        Scene& scene = LoadSceneNow(*info, *document, problems);
        // Build problems are logged but do not fail the load; the operation still succeeds with
        // whatever was built.
        for (const std::string& problem : problems) Log::Error("Scene {}: {}", info->key, problem);
        // Made active before the event, so handlers of a single load already find the new scene as
        // the active one.
        if (mode == LoadSceneMode::Single) engine_.SetActiveScene(scene);
        sceneLoaded_.Raise(scene, mode);
        operation->Succeed(SceneLoadResult{scene.Handle(), *info});
    }});
    return operation;
}

Scene& SceneSystem::LoadSceneNow(const SceneInfo& info, const Json& document,
                                 std::vector<std::string>& problems) {
    Scene& scene = engine_.CreateScene(info.name);
    scene.SetIdentity(info.guid, info.key, info.buildIndex);
    // Spans the build and ends when this method returns, so the objects wake as a finished group
    // and the caller gets an awake scene.
    Engine::WakeBatch batch(engine_);
    ObjectBuilder builder(source_.get());
    BuildResult result = builder.BuildScene(document, scene);
    // Appended, so entries the caller already had are kept.
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    for (SceneObject* root : result.roots) batch.AddRoot(*root);
    return scene;
}

AsyncOperationPtr SceneSystem::UnloadSceneAsync(std::uint64_t handle) {
    auto operation = std::make_shared<AsyncOperation>();
    jobs_.push_back({[this, operation, handle] {
        Scene* scene = engine_.FindSceneByHandle(handle);
        // The handle is looked up when the job runs: a scene unloaded in the meantime fails here,
        // as does the permanent one.
        if (!scene || scene == &engine_.PermanentScene()) return operation->Fail("no such scene to unload");
        SceneInfo gone{scene->Name(), scene->Guid(), scene->Key(), scene->BuildIndex()};
        engine_.UnloadSceneNow(*scene);
        sceneUnloaded_.Raise(gone);
        operation->Succeed();
    }});
    return operation;
}

AsyncOperationPtr SceneSystem::UnloadSceneAsync(int buildIndex) {
    for (const auto& scene : engine_.Scenes()) {
        // Scenes without a build index carry -1, so a negative request must not match them. The
        // match is made now, and the job then keeps to that scene's handle.
        if (scene->BuildIndex() == buildIndex && buildIndex >= 0) return UnloadSceneAsync(scene->Handle());
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The failure is queued too, so it arrives on a later frame like the other results.
    jobs_.push_back({[operation, buildIndex] {
        operation->Fail("build scene " + std::to_string(buildIndex) + " is not loaded");
    }});
    return operation;
}

AsyncHandle<Ref<SceneObject>> SceneSystem::InstantiateAsync(const std::string& key, SceneObject* parent) {
    auto operation = std::make_shared<AsyncResult<Ref<SceneObject>>>();
    Ref<SceneObject> parentRef(parent);
    // The reference is empty both for no parent and for one that has died; this flag tells them
    // apart, so the prefab does not end up at the root when its parent is gone.
    const bool hadParent = parent != nullptr;
    jobs_.push_back({[this, operation, key, parentRef, hadParent] {
        if (hadParent && !parentRef) return operation->Fail("the parent of " + key + " is gone");
        std::string error;
        std::shared_ptr<const Json> document = source_->LoadDocument(key, error);
        if (!document) {
            Log::Error("Instantiate failed: {}", error);
            return operation->Fail(error);
        }
        SceneObject* built = nullptr;
        {
            // The inner block ends the batch before the operation succeeds, so whoever waits on it
            // receives an object that has been through its wake-up.
            Engine::WakeBatch batch(engine_);
            ObjectBuilder builder(source_.get());
            SceneObject* parentObject = parentRef.Get();
            // Under a parent the prefab joins that parent's scene; otherwise it goes to the scene
            // active when the job runs, not when it was requested.
            Scene& scene = parentObject ? *parentObject->GetScene() : engine_.ActiveScene();
            BuildResult result = builder.BuildPrefab(*document, scene, parentObject);
            for (const std::string& problem : result.problems) Log::Error("Prefab {}: {}", key, problem);
            if (!result.roots.empty()) {
                // The first root alone is added to the batch and handed back as the result.
                built = result.roots.front();
                batch.AddRoot(*built);
            }
        }
        if (!built) return operation->Fail("prefab " + key + " could not be built");
        operation->Succeed(Ref<SceneObject>(built));
    }});
    return operation;
}

void SceneSystem::OnFrameBegin() {
    // Only the work queued before this frame; what its completions queue waits for the next one.
    std::deque<Job> ready;
    // Swapping empties the member queue, so jobs added while these run go into a fresh one and
    // cannot disturb the loop.
    ready.swap(jobs_);
    for (Job& job : ready) Contain("a scene job", job.run);
}

}  // namespace engine
