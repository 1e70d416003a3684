#pragma once
// Asynchronous scene loading (single or additive) with progress, unloading by handle or build index,
// and asynchronous prefab instantiation. Work requested in one frame completes on a later one.
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };
const EnumNames<LoadSceneMode>& EnumNamesOf(LoadSceneMode);

struct SceneLoadResult {
    std::uint64_t handle = 0;  // the loaded scene, see Engine::FindSceneByHandle
    SceneInfo info;
};

class SceneSystem final : public FrameSystem {
public:
    SceneSystem(Engine& engine, std::shared_ptr<DocumentSource> source);
    ~SceneSystem() override;

    // By key, GUID or name; or by build index.
    AsyncHandle<SceneLoadResult> LoadSceneAsync(const std::string& keyGuidOrName, LoadSceneMode mode);
    AsyncHandle<SceneLoadResult> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    AsyncOperationPtr UnloadSceneAsync(std::uint64_t handle);
    AsyncOperationPtr UnloadSceneAsync(int buildIndex);
    // A prefab by key ("prefabs/CoinPile"), built under `parent` on a later frame.
    AsyncHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, SceneObject* parent = nullptr);

    // Raised after a scene is fully awake and enabled, before its load operation completes.
    Event<Scene&, LoadSceneMode>& SceneLoaded() { return sceneLoaded_; }
    Event<const SceneInfo&>& SceneUnloaded() { return sceneUnloaded_; }

    // Tests: loads of these scenes (key, GUID, name or "#index") fail.
    void FailLoadsOf(std::string keyGuidNameOrIndex) { failing_.insert(std::move(keyGuidNameOrIndex)); }
    void ClearFailures() { failing_.clear(); }

    DocumentSource& Documents() { return *source_; }
    // Builds a scene document into a new scene right now (tools and tests); the objects wake at once.
    Scene& LoadSceneNow(const SceneInfo& info, const Json& document, std::vector<std::string>& problems);

    void OnFrameBegin() override;

private:
    struct Job {
        std::function<void()> run;
    };
    bool ShouldFail(const SceneInfo& info) const;
    AsyncHandle<SceneLoadResult> QueueLoad(std::optional<SceneInfo> info, std::string what,
                                           LoadSceneMode mode);

    Engine& engine_;
    std::shared_ptr<DocumentSource> source_;
    std::deque<Job> jobs_;
    std::set<std::string> failing_;
    Event<Scene&, LoadSceneMode> sceneLoaded_;
    Event<const SceneInfo&> sceneUnloaded_;
};

}  // namespace engine
