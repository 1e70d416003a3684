/*
 * Drives components through Awake, OnEnable, Start, Update, OnDisable and OnDestroy, with flags on
 * each component to keep the hooks paired and unrepeated. Attaching or activating wakes a
 * component and queues its Start; the frame passes then run queued Starts, Updates and queued
 * destroys. A WakeBatch holds waking back until it ends, so a subtree can be built whole first.
 * Hooks may attach, disable or destroy other components, so loops go by index, tree walks use a
 * snapshot of control blocks, and freed update slots are nulled and compacted later.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// The subtree's objects in authored order, held weakly: hooks on the way may destroy any of them.
std::vector<std::shared_ptr<ObjectControl>> Subtree(const SceneObject& root, bool includeInactive) {
    std::vector<std::shared_ptr<ObjectControl>> order;
    root.Walk(includeInactive, [&order](const SceneObject& o) {
        order.push_back(o.Control());
        return false;
    });
    return order;
}

}  // namespace

std::string HookOrigin(const Component& component, const char* hook) {
    return component.GetType().Name() + "." + hook + " on '" + component.Name() + "'";
}

Lifecycle::Lifecycle(RoutineScheduler& routines, DelayedCalls& delayed)
    : routines_(routines), delayed_(delayed) {}

// ---------------------------------------------------------------------------------- frame passes

void Lifecycle::RunPendingStarts() {
    // The size is read again each round, so Starts queued by a Start run in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].Get();
        if (!component) continue;
        // Cleared before the checks, or QueueStart would refuse a component that was skipped here
        // as inactive.
        component->startQueued_ = false;
        if (component->started_) continue;
        if (!component->IsActiveAndEnabled()) continue;  // queued again by its next OnEnable
        component->started_ = true;
        // Described from the queue: a Start that destroys its own component at once leaves no name.
        Contain([this, i] { return StartOrigin(i); }, [component] { component->Start(); });
    }
    pendingStarts_.clear();
}

void Lifecycle::RunUpdates() {
    // A component attached by an Update is appended and reached in this pass, but skipped until it
    // has started.
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* component = updateList_[i];
        if (!component || !component->started_ || !component->enabled_ || component->IsDestroying()) continue;
        const SceneObject* owner = component->owner_;
        if (!owner->activeInHierarchy() || owner->IsDestroying()) continue;
        Contain([this, i] { return UpdateOrigin(i); }, [component] { component->Update(); });
    }
    // Compacting shifts indices, so it waits until the loop is over. It needs more than 64 null
    // slots and more than half of the list: 101 of 200 is enough, 100 is not. Each updateSlot_ is
    // rewritten because TearDownComponent indexes by it.
    if (nulledUpdates_ > 64 && nulledUpdates_ * 2 > updateList_.size()) {
        std::erase(updateList_, nullptr);
        for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
        nulledUpdates_ = 0;
    }
}

std::string Lifecycle::StartOrigin(std::size_t index) const {
    const Component* component = pendingStarts_[index].Get();
    return component ? HookOrigin(*component, "Start") : "Start of a component destroyed by it";
}

std::string Lifecycle::UpdateOrigin(std::size_t index) const {
    const Component* component = updateList_[index];
    return component ? HookOrigin(*component, "Update") : "Update of a component destroyed by it";
}

void Lifecycle::RunDeferredDestroys() {
    // Destroys queued by hooks during this pass are handled in it too. An object already freed
    // along with its parent has a null control->object and is skipped.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (Object* object = destroyQueue_[i]->object) DestroyNow(object);
    }
    destroyQueue_.clear();
}

// -------------------------------------------------------------------------------------- waking

void Lifecycle::OnComponentAttached(Component& component) {
    component.creationOrder_ = nextCreationOrder_++;
    NoteHierarchyChange();
    component.live_ = true;
    ++liveComponents_;
    if (component.updates_) {
        component.updateSlot_ = updateList_.size();
        updateList_.push_back(&component);
    }
    // Inside a batch nothing wakes here; the walk at the batch's end reaches the subtrees added as
    // roots.
    if (wakeBatchDepth_ == 0 && component.GetSceneObject()->activeInHierarchy()) WakeAndEnable(component);
}

void Lifecycle::WakeAndEnable(Component& component) {
    if (component.IsDestroying()) return;
    if (!component.awoken_) {
        // Set before the call, so an Awake that leads back here does not run twice.
        component.awoken_ = true;
        Contain(HookOrigin(component, "Awake"), [&component] { component.Awake(); });
    }
    // Checked after Awake, which may have switched the component or its object off, or marked it
    // for destruction. Awake runs even for a disabled component; OnEnable and Start wait for
    // enabled_.
    if (component.enabled_ && !component.enableNotified_ && component.GetSceneObject()->activeInHierarchy() &&
        !component.IsDestroying()) {
        component.enableNotified_ = true;
        Contain(HookOrigin(component, "OnEnable"), [&component] { component.OnEnable(); });
        QueueStart(component);
    }
}

void Lifecycle::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.emplace_back(&component);
}

void Lifecycle::Disable(Component& component) {
    // Without an earlier OnEnable there is no OnDisable, so repeated calls do nothing.
    if (!component.enableNotified_) return;
    component.enableNotified_ = false;
    Contain(HookOrigin(component, "OnDisable"), [&component] { component.OnDisable(); });
}

void Lifecycle::OnActivated(SceneObject& root) {
    NoteHierarchyChange();
    if (wakeBatchDepth_ > 0) return;
    // Objects whose own flag is off stay asleep with their subtree.
    for (auto& control : Subtree(root, false)) {
        auto* object = static_cast<SceneObject*>(control->object);
        // An earlier hook in this walk may have removed or deactivated the object since the
        // snapshot.
        if (!object || !object->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) WakeAndEnable(*object->components_[i]);
    }
}

void Lifecycle::OnDeactivated(SceneObject& root) {
    NoteHierarchyChange();
    for (auto& control : Subtree(root, true)) {
        auto* object = static_cast<SceneObject*>(control->object);
        if (!object) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            Disable(component);
            // Deactivating an object also ends its components' routines; switching off just the
            // component, in OnComponentEnabledChanged, does not.
            routines_.StopAll(component);
        }
    }
}

void Lifecycle::OnComponentEnabledChanged(Component& component) {
    NoteHierarchyChange();
    // A component that has not woken gets no hooks from the switch; its first waking reads
    // enabled_.
    if (!component.awoken_ || wakeBatchDepth_ > 0) return;
    if (component.enabled_)
        WakeAndEnable(component);
    else
        Disable(component);
}

WakeBatch::WakeBatch(Engine& engine) : lifecycle_(engine.GetLifecycle()) {
    ++lifecycle_.wakeBatchDepth_;
}

WakeBatch::~WakeBatch() {
    // Waking starts only when the outermost batch ends. The depth is already zero by then, which
    // OnActivated needs, as it returns early while a batch is open.
    if (--lifecycle_.wakeBatchDepth_ > 0) return;
    for (auto& control : roots_) {
        if (auto* root = static_cast<SceneObject*>(control->object)) {
            if (root->activeInHierarchy()) lifecycle_.OnActivated(*root);
        }
    }
}

void WakeBatch::AddRoot(SceneObject& root) {
    roots_.push_back(root.Control());
}

// ------------------------------------------------------------------------------------- teardown

void Lifecycle::Destroy(Object* object) {
    // A second call is ignored, so an object is queued once. It is marked now but freed only in
    // RunDeferredDestroys.
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.push_back(object->Control());
}

void Lifecycle::TearDownComponent(Component& component) {
    component.destroying_ = true;
    if (component.GetSceneObject()->activeInHierarchy() || component.enableNotified_) Disable(component);
    if (component.awoken_)
        Contain(HookOrigin(component, "OnDestroy"), [&component] { component.OnDestroy(); });
    // Done after the hooks, so routines and delayed calls started by OnDisable or OnDestroy are
    // dropped too.
    routines_.StopAll(component);
    delayed_.CancelAll(component);
    component.subscriptions_.clear();
    if (!component.live_) return;
    NoteHierarchyChange();
    component.live_ = false;
    --liveComponents_;
    if (component.updates_) {
        // Nulled, not erased: RunUpdates may be in the middle of the list, and the other
        // components' updateSlot_ must stay valid.
        updateList_[component.updateSlot_] = nullptr;
        ++nulledUpdates_;
    }
}

void Lifecycle::DestroyObjectTree(SceneObject& object) {
    object.destroying_ = true;
    // An object's own components are torn down before those of its children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) TearDownComponent(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyObjectTree(*object.children_[i]);
}

void Lifecycle::DestroyNow(Object* object) {
    if (auto* component = dynamic_cast<Component*>(object)) {
        SceneObject* owner = component->GetSceneObject();
        TearDownComponent(*component);
        auto& list = owner->components_;
        // Looked up only after teardown, because hooks may have changed the list. Erasing the
        // entry frees the component.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
        if (it != list.end()) list.erase(it);
        return;
    }
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    if (!sceneObject) return;
    // Keeps the control block alive past the object, so the check after the hooks can tell whether
    // it is gone.
    std::shared_ptr<ObjectControl> control = sceneObject->Control();
    DestroyObjectTree(*sceneObject);
    if (!control->object) return;  // a hook already removed it
    NoteHierarchyChange();
    if (SceneObject* parent = sceneObject->parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == sceneObject; });
        if (it != siblings.end()) siblings.erase(it);
    } else if (sceneObject->scene_) {
        sceneObject->scene_->ReleaseRoot(sceneObject).reset();
    }
}

// Runs no hooks and resets no component flags. An updating component that is still live must not
// be torn down afterwards, since its updateSlot_ would index an emptied list.
void Lifecycle::Clear() {
    destroyQueue_.clear();
    pendingStarts_.clear();
    updateList_.clear();
    nulledUpdates_ = 0;
    liveComponents_ = 0;
}

}  // namespace engine
