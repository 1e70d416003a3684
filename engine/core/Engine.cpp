/*
 * Owns the scenes and ties the engine's parts together, with Step driving them in a fixed order
 * each frame. Root objects are owned by a scene and children by their parent, so creating an
 * object or making it persistent comes down to placing or moving that ownership. Shutdown, run by
 * the destructor, closes the queue and joins the threads before it takes down scenes, then
 * bookkeeping and statics, and finally services. A single global pointer lets the free functions
 * reach the living engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine() : dispatcher_(std::make_shared<Dispatcher>()) {
    assert(!currentEngine && "only one engine at a time");
    currentEngine = this;
    // PermanentScene() is simply the front of scenes_, so this scene has to be added first. It
    // gets handle 1 and the untitled one handle 2.
    auto permanent = std::make_unique<Scene>("DontDestroyOnLoad", nextSceneHandle_++);
    scenes_.push_back(std::move(permanent));
    auto untitled = std::make_unique<Scene>("Untitled", nextSceneHandle_++);
    activeScene_ = untitled.get();
    scenes_.push_back(std::move(untitled));
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    // The queue closes before the threads stop, so whatever they post while winding down is
    // dropped.
    dispatcher_->Shutdown();
    // Every thread is asked to stop before the first join, so they wind down side by side. A body
    // that ignores its token holds up the join.
    for (auto& thread : threads_) thread.request_stop();
    threads_.clear();  // joins
    // Unload in reverse so later scenes (which may depend on earlier managers) go first.
    while (scenes_.size() > 0) {
        Scene& last = *scenes_.back();
        // The roots are copied out first, so changes to roots_ during destruction cannot upset the
        // loop.
        std::vector<SceneObject*> roots;
        for (auto& root : last.roots_) roots.push_back(root.get());
        for (SceneObject* root : roots) lifecycle_.DestroyNow(root);
        scenes_.pop_back();
    }
    lifecycle_.Clear();
    systems_.clear();
    statics_.Clear();
    // Later services may use earlier ones while they go, so they go last-installed first, each
    // while the rest are still reachable.
    while (!serviceOrder_.empty()) {
        auto it = services_.find(serviceOrder_.back());
        serviceOrder_.pop_back();
        if (it == services_.end()) continue;
        // The entry leaves the map before the reference is dropped, so a destructor that looks up
        // its own type gets null while services installed earlier can still be found.
        std::shared_ptr<void> doomed = std::move(it->second);
        services_.erase(it);
        doomed.reset();
    }
    services_.clear();
    // Cleared last, so destructors run above can still use Engine::Current().
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    assert(currentEngine && "no engine");
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
    return currentEngine;
}

void Engine::AddFrameSystem(FrameSystem& system) {
    // Only the pointer is kept, in calling order; the system must outlive its stay in the list.
    systems_.push_back(&system);
}

void Engine::RemoveFrameSystem(FrameSystem& system) {
    std::erase(systems_, &system);
}

void Engine::StartThread(std::function<void(std::stop_token)> body) {
    threads_.emplace_back(std::move(body));
}

// ---------------------------------------------------------------------------------------- frame

void Engine::Step(double unscaledDelta) {
    // Time moves on first, because the steps below, such as the delayed calls, read it.
    time_.BeginFrame(unscaledDelta);
    dispatcher_->Drain();
    // Looping by index tolerates a system being added from a hook: the vector may reallocate, and
    // the newcomer still gets its turn in this pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameBegin();
    lifecycle_.RunPendingStarts();
    lifecycle_.RunUpdates();
    delayed_.RunDue(time_.TimeSinceStart(), time_.FrameCount());
    routines_.Run(RoutineScheduler::Phase::Routines);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate();
    // Components created since the first pass, for example by a delayed call or a routine, start
    // here rather than a frame later.
    lifecycle_.RunPendingStarts();
    routines_.Run(RoutineScheduler::Phase::EndOfFrame);
    lifecycle_.RunDeferredDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
}

void Engine::SetApplicationPaused(bool paused) {
    applicationPaused_ = paused;
    // Listeners are collected as Refs before any hook runs, since a hook may destroy components or
    // change the hierarchy; those that have gone are skipped below.
    std::vector<Ref<Component>> listeners;
    ForEachObject(false, [&listeners](const SceneObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsActiveAndEnabled()) listeners.emplace_back(c.get());
        }
        return false;
    });
    for (auto& ref : listeners) {
        if (Component* c = ref.Get()) {
            Contain(HookOrigin(*c, "OnApplicationPause"), [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

// ------------------------------------------------------------------------------------- scenes

Scene& Engine::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), nextSceneHandle_++));
    return *scenes_.back();
}

void Engine::UnloadSceneNow(Scene& scene) {
    if (&scene == &PermanentScene()) return;
    std::vector<SceneObject*> roots;
    for (auto& root : scene.roots_) roots.push_back(root.get());
    for (SceneObject* root : roots) lifecycle_.DestroyNow(root);
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Taking ownership here keeps the scene alive until the function returns, while the list
    // already lacks it.
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == doomed.get()) {
        // More than one scene left means one besides the permanent scene. With permanent, A and B,
        // unloading an active B makes A active; unloading A next creates a new "Untitled".
        activeScene_ = scenes_.size() > 1 ? scenes_.back().get() : &CreateScene("Untitled");
    }
}

Scene* Engine::FindSceneByHandle(std::uint64_t handle) const {
    for (const auto& scene : scenes_) {
        if (scene->Handle() == handle) return scene.get();
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------ objects

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    lifecycle_.NoteHierarchyChange();
    if (parent) {
        auto object = std::make_unique<SceneObject>(std::move(name));
        // The address is taken before the move empties the pointer; the object itself stays where
        // it is.
        SceneObject* raw = object.get();
        object->parent_ = parent;
        object->RefreshActiveInHierarchy();
        object->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(object));
        return *raw;
    }
    return CreateObjectIn(*activeScene_, std::move(name));
}

SceneObject& Engine::CreateObjectIn(Scene& scene, std::string name) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    scene.AdoptRoot(std::move(object));
    return *raw;
}

void Engine::MarkPersistent(SceneObject& object) {
    // Ownership by a scene exists only at the root, so marking a child carries its whole tree
    // along.
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    // Marking an object again changes nothing.
    if (root->scene_ == &PermanentScene()) return;
    std::unique_ptr<SceneObject> owned = root->scene_->ReleaseRoot(root);
    if (owned) PermanentScene().AdoptRoot(std::move(owned));
}

void Engine::Destroy(Object* object) {
    lifecycle_.Destroy(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (object) lifecycle_.DestroyNow(object);
}

// ------------------------------------------------------------------------------------ queries

bool Engine::ForEachObject(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    for (const auto& scene : scenes_) {
        // The size is read anew at each step, so roots added by the visitor are reached too.
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) {
            const SceneObject& root = *scene->roots_[i];
            if (root.IsDestroying()) continue;
            // For an object being destroyed the answer is false, which means carry on; a true from
            // visit ends the search across all scenes.
            if (root.Walk(includeInactive,
                          [&visit](const SceneObject& o) { return !o.IsDestroying() && visit(o); }))
                return true;
        }
    }
    return false;
}

Component* Engine::FindComponentByType(const TypeInfo& type, bool includeInactive) const {
    Component* found = nullptr;
    ForEachObject(includeInactive, [&](const SceneObject& o) {
        for (const auto& c : o.Components()) {
            if (!c->IsDestroying() && c->GetType().IsA(type)) {
                found = c.get();
                return true;
            }
        }
        return false;
    });
    return found;
}

SceneObject* Engine::Find(std::string_view nameOrPath) const {
    // Any slash selects the path lookup, so an object whose own name contains one is not matched
    // by name. If a scene's match is inactive, the next scene is tried.
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (const auto& scene : scenes_) {
            SceneObject* found = scene->FindPath(nameOrPath);
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    ForEachObject(false, [&](const SceneObject& o) {
        if (o.Name() != nameOrPath) return false;
        // The visitor signature alone adds the const; objects are created non-const.
        found = const_cast<SceneObject*>(&o);
        return true;
    });
    return found;
}

void Destroy(Object* object) {
    // An engine must exist, as Current() asserts and then dereferences the global pointer.
    Engine::Current().Destroy(object);
}
void DestroyImmediate(Object* object) {
    Engine::Current().DestroyImmediate(object);
}

}  // namespace engine
