#pragma once
// The engine context: scenes and their objects, the lifecycle, the frame, time, routines, delayed
// calls, the main-thread queue, owned threads, per-type statics and injected services. Tests build a
// fresh one; there is at most one at a time, reached through Engine::Current().
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"

namespace engine {

// A part of the engine that takes a turn in every frame (input, tweens, loads, drawing).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // After the main-thread queue is drained, before starts and updates: input, finished loads.
    virtual void OnFrameBegin() {}
    // After routines: tweens, animators and particles advance, then the UI lays out what they moved.
    virtual void OnAnimate() {}
    // Last, after deferred destroys.
    virtual void OnRender() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- frame
    // Runs one frame: main-thread queue, input, starts, updates, delayed calls, routines, animation
    // (tweens, animators, layout), starts, end-of-frame routines, deferred destroys, drawing.
    void Step(double unscaledDelta);
    FrameTime& GetTime() { return time_; }
    RoutineScheduler& Routines() { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }
    Dispatcher& GetDispatcher() { return *dispatcher_; }
    // For worker threads that may outlive the engine: posting after shutdown is dropped.
    std::shared_ptr<Dispatcher> SharedDispatcher() { return dispatcher_; }
    Statics& GetStatics() { return statics_; }
    void AddFrameSystem(FrameSystem& system);
    void RemoveFrameSystem(FrameSystem& system);

    // Window minimized/restored or focus changes; every live component hears it.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return applicationPaused_; }

    // ---- services, by type (clock, random, settings, assets, renderer, ...)
    template <class T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& SetService(std::shared_ptr<T> service) {
        T& ref = *service;
        const std::type_index key(typeid(T));
        if (!services_.count(key)) serviceOrder_.push_back(key);
        services_[key] = std::move(service);
        return ref;
    }

    // ---- threads: owned, and joined (after a stop request) before the engine goes away
    void StartThread(std::function<void(std::stop_token)> body);

    // ---- scenes
    Scene& PermanentScene() { return *scenes_.front(); }
    Scene& ActiveScene() { return *activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& CreateScene(std::string name);
    // Destroys every object of the scene (OnDestroy runs) and forgets the scene.
    void UnloadSceneNow(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* FindSceneByHandle(std::uint64_t handle) const;

    // ---- objects
    // A new root object in the active scene, or a child of `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateObjectIn(Scene& scene, std::string name);
    // Keeps a root object across scene loads and unloads.
    void MarkPersistent(SceneObject& object);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);

    // While a batch is open, new components do not wake (see Lifecycle.h).
    using WakeBatch = engine::WakeBatch;

    // ---- queries across loaded scenes, in scene and authored order; subclasses match
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(includeInactive, [&found](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObject(includeInactive, [&found](const SceneObject& o) {
            for (T* c : o.GetComponents<T>()) found.push_back(c);
            return false;
        });
        return found;
    }
    // The first live component whose registered type is `type` or derives from it.
    Component* FindComponentByType(const TypeInfo& type, bool includeInactive = false) const;
    // An active object by name, or by path "Root/Child" from a scene root.
    SceneObject* Find(std::string_view nameOrPath) const;

    // Visits objects of every loaded scene depth first until `visit` answers true.
    bool ForEachObject(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

    // ---- lifecycle: the hooks' bookkeeping, told of every attach, (de)activation and enable change
    Lifecycle& GetLifecycle() { return lifecycle_; }

private:
    void Shutdown();

    FrameTime time_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    Lifecycle lifecycle_{routines_, delayed_};
    std::shared_ptr<Dispatcher> dispatcher_;
    Statics statics_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;  // services go in reverse order of installation
    std::vector<FrameSystem*> systems_;
    std::vector<std::jthread> threads_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::uint64_t nextSceneHandle_ = 1;

    bool applicationPaused_ = false;
};

// Game-facing shortcuts on the current engine.
void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace engine
