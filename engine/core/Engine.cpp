#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;

std::string Origin(const Component& component, const char* hook) {
    return component.GetType().Name() + "." + hook + " on '" + component.Name() + "'";
}
}  // namespace

Engine::Engine() : dispatcher_(std::make_shared<Dispatcher>()) {
    assert(!currentEngine && "only one engine at a time");
    currentEngine = this;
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
    dispatcher_->Shutdown();
    for (auto& thread : threads_) thread.request_stop();
    threads_.clear();  // joins
    // Unload in reverse so later scenes (which may depend on earlier managers) go first.
    while (scenes_.size() > 0) {
        Scene& last = *scenes_.back();
        std::vector<SceneObject*> roots;
        for (auto& root : last.roots_) roots.push_back(root.get());
        for (SceneObject* root : roots) DestroyNow(root);
        scenes_.pop_back();
    }
    destroyQueue_.clear();
    pendingStarts_.clear();
    updateList_.clear();
    systems_.clear();
    statics_.Clear();
    // Later services may use earlier ones while they go, so they go last-installed first, each
    // while the rest are still reachable.
    while (!serviceOrder_.empty()) {
        auto it = services_.find(serviceOrder_.back());
        serviceOrder_.pop_back();
        if (it == services_.end()) continue;
        std::shared_ptr<void> doomed = std::move(it->second);
        services_.erase(it);
        doomed.reset();
    }
    services_.clear();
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
    time_.BeginFrame(unscaledDelta);
    dispatcher_->Drain();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameBegin();
    RunPendingStarts();
    RunUpdates();
    delayed_.RunDue(time_.TimeSinceStart(), time_.FrameCount());
    routines_.Run(RoutineScheduler::Phase::Routines);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens();
    RunPendingStarts();
    routines_.Run(RoutineScheduler::Phase::EndOfFrame);
    RunDeferredDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
}

void Engine::RunUpdates() {
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* component = updateList_[i];
        if (!component || !component->started_ || !component->IsActiveAndEnabled()) continue;
        Contain(Origin(*component, "Update"), [component] { component->Update(); });
    }
    if (nulledUpdates_ > 64 && nulledUpdates_ * 2 > updateList_.size()) {
        std::erase(updateList_, nullptr);
        nulledUpdates_ = 0;
    }
}

void Engine::RunPendingStarts() {
    // Starts queued by a Start in this pass run in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].Get();
        if (!component) continue;
        component->startQueued_ = false;
        if (component->started_) continue;
        if (!component->IsActiveAndEnabled()) continue;  // queued again by its next OnEnable
        component->started_ = true;
        Contain(Origin(*component, "Start"), [component] { component->Start(); });
    }
    pendingStarts_.clear();
}

void Engine::SetApplicationPaused(bool paused) {
    applicationPaused_ = paused;
    std::vector<Ref<Component>> listeners;
    ForEachObject(false, [&listeners](const SceneObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsActiveAndEnabled()) listeners.emplace_back(c.get());
        }
        return false;
    });
    for (auto& ref : listeners) {
        if (Component* c = ref.Get()) {
            Contain(Origin(*c, "OnApplicationPause"), [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

// ------------------------------------------------------------------------------------ lifecycle

void Engine::OnComponentAttached(Component& component) {
    component.creationOrder_ = nextCreationOrder_++;
    updateList_.push_back(&component);
    if (wakeBatchDepth_ == 0 && component.GetSceneObject()->activeInHierarchy()) WakeAndEnable(component);
}

void Engine::WakeAndEnable(Component& component) {
    if (component.IsDestroying()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        Contain(Origin(component, "Awake"), [&component] { component.Awake(); });
    }
    if (component.enabled_ && !component.enableNotified_ && component.GetSceneObject()->activeInHierarchy() &&
        !component.IsDestroying()) {
        component.enableNotified_ = true;
        Contain(Origin(component, "OnEnable"), [&component] { component.OnEnable(); });
        QueueStart(component);
    }
}

void Engine::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.emplace_back(&component);
}

void Engine::Disable(Component& component) {
    if (!component.enableNotified_) return;
    component.enableNotified_ = false;
    Contain(Origin(component, "OnDisable"), [&component] { component.OnDisable(); });
}

void Engine::OnActivated(SceneObject& root) {
    if (wakeBatchDepth_ > 0) return;
    // Objects whose own flag is off stay asleep with their subtree.
    std::vector<std::shared_ptr<ObjectControl>> order;
    root.Walk(false, [&order](const SceneObject& o) {
        order.push_back(o.Control());
        return false;
    });
    for (auto& control : order) {
        auto* object = static_cast<SceneObject*>(control->object);
        if (!object || !object->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) WakeAndEnable(*object->components_[i]);
    }
}

void Engine::OnDeactivated(SceneObject& root) {
    std::vector<std::shared_ptr<ObjectControl>> order;
    root.Walk(true, [&order](const SceneObject& o) {
        order.push_back(o.Control());
        return false;
    });
    for (auto& control : order) {
        auto* object = static_cast<SceneObject*>(control->object);
        if (!object) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            Disable(component);
            routines_.StopAll(component);
        }
    }
}

void Engine::OnComponentEnabledChanged(Component& component) {
    if (!component.awoken_ || wakeBatchDepth_ > 0) return;
    if (component.enabled_)
        WakeAndEnable(component);
    else
        Disable(component);
}

Engine::WakeBatch::WakeBatch(Engine& engine) : engine_(engine) {
    ++engine_.wakeBatchDepth_;
}

Engine::WakeBatch::~WakeBatch() {
    if (--engine_.wakeBatchDepth_ > 0) return;
    for (auto& control : roots_) {
        if (auto* root = static_cast<SceneObject*>(control->object)) {
            if (root->activeInHierarchy()) engine_.OnActivated(*root);
        }
    }
}

std::size_t Engine::LiveComponentCount() const {
    return updateList_.size() - nulledUpdates_;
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
    for (SceneObject* root : roots) DestroyNow(root);
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == doomed.get()) {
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
    if (parent) {
        auto object = std::make_unique<SceneObject>(std::move(name));
        SceneObject* raw = object.get();
        object->parent_ = parent;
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
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &PermanentScene()) return;
    std::unique_ptr<SceneObject> owned = root->scene_->ReleaseRoot(root);
    if (owned) PermanentScene().AdoptRoot(std::move(owned));
}

void Engine::Destroy(Object* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.push_back(object->Control());
}

void Engine::DestroyImmediate(Object* object) {
    if (object) DestroyNow(object);
}

void Engine::RunDeferredDestroys() {
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (Object* object = destroyQueue_[i]->object) DestroyNow(object);
    }
    destroyQueue_.clear();
}

void Engine::TearDownComponent(Component& component) {
    component.destroying_ = true;
    if (component.GetSceneObject()->activeInHierarchy() || component.enableNotified_) Disable(component);
    if (component.awoken_) Contain(Origin(component, "OnDestroy"), [&component] { component.OnDestroy(); });
    routines_.StopAll(component);
    delayed_.CancelAll(component);
    component.subscriptions_.clear();
    auto it = std::find(updateList_.begin(), updateList_.end(), &component);
    if (it != updateList_.end()) {
        *it = nullptr;
        ++nulledUpdates_;
    }
}

void Engine::DestroyObjectTree(SceneObject& object) {
    object.destroying_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) TearDownComponent(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyObjectTree(*object.children_[i]);
}

void Engine::DestroyNow(Object* object) {
    if (auto* component = dynamic_cast<Component*>(object)) {
        SceneObject* owner = component->GetSceneObject();
        TearDownComponent(*component);
        auto& list = owner->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
        if (it != list.end()) list.erase(it);
        return;
    }
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    if (!sceneObject) return;
    std::shared_ptr<ObjectControl> control = sceneObject->Control();
    DestroyObjectTree(*sceneObject);
    if (!control->object) return;  // a hook already removed it
    if (SceneObject* parent = sceneObject->parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == sceneObject; });
        if (it != siblings.end()) siblings.erase(it);
    } else if (sceneObject->scene_) {
        sceneObject->scene_->ReleaseRoot(sceneObject).reset();
    }
}

// ------------------------------------------------------------------------------------ queries

bool Engine::ForEachObject(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    for (const auto& scene : scenes_) {
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) {
            const SceneObject& root = *scene->roots_[i];
            if (root.IsDestroying()) continue;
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
        found = const_cast<SceneObject*>(&o);
        return true;
    });
    return found;
}

void Destroy(Object* object) {
    Engine::Current().Destroy(object);
}
void DestroyImmediate(Object* object) {
    Engine::Current().DestroyImmediate(object);
}

}  // namespace engine
