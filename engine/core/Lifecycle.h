#pragma once
// The component lifecycle: which hooks run when. Keeps the update list, the starts still to run,
// wake batches, the walks that wake or put to sleep a subtree on (de)activation, and teardown with
// its deferred destroys. The engine owns one and runs its passes in the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class DelayedCalls;
class Engine;
class Object;
class RoutineScheduler;
class SceneObject;
struct ObjectControl;

class Lifecycle {
public:
    Lifecycle(RoutineScheduler& routines, DelayedCalls& delayed);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // ---- frame passes
    // Starts queued by a Start in this pass run in this pass too.
    void RunPendingStarts();
    void RunUpdates();
    void RunDeferredDestroys();

    // ---- events from objects and components
    void OnComponentAttached(Component& component);
    void OnActivated(SceneObject& root);
    void OnDeactivated(SceneObject& root);
    void OnComponentEnabledChanged(Component& component);

    // ---- teardown
    // Deferred to the end of the frame; the object is marked as going at once.
    void Destroy(Object* object);
    // Runs the hooks (OnDisable, OnDestroy) of the object's subtree and frees it.
    void DestroyNow(Object* object);
    // Forgets what is left once every scene is gone.
    void Clear();

    std::size_t LiveComponentCount() const { return liveComponents_; }
    // Counts every change to which objects are active, who their parents and siblings are and which
    // components they have or have enabled, so that caches of a tree (UI layout) know when to redo.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }

    // Live components whose type overrides Update: the only ones the update pass visits.
    std::size_t UpdatingComponentCount() const { return updateList_.size() - nulledUpdates_; }

private:
    friend class WakeBatch;

    void WakeAndEnable(Component& component);
    void Disable(Component& component);
    void QueueStart(Component& component);
    void DestroyObjectTree(SceneObject& object);
    void TearDownComponent(Component& component);
    // Where a contained exception of the pass came from, told only once one is caught.
    std::string StartOrigin(std::size_t index) const;
    std::string UpdateOrigin(std::size_t index) const;

    RoutineScheduler& routines_;
    DelayedCalls& delayed_;
    // Components that override Update, in creation order; destroyed entries are nulled.
    std::vector<Component*> updateList_;
    std::size_t nulledUpdates_ = 0;
    std::size_t liveComponents_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::shared_ptr<ObjectControl>> destroyQueue_;
    std::uint64_t nextCreationOrder_ = 1;
    int wakeBatchDepth_ = 0;
};

// "Type.Hook on 'object'": where a contained exception came from.
std::string HookOrigin(const Component& component, const char* hook);

// While a batch is open, new components do not wake; closing it wakes every active object of the
// batch's roots in authored order, all before any starts.
class WakeBatch {
public:
    explicit WakeBatch(Engine& engine);
    ~WakeBatch();
    void AddRoot(SceneObject& root);
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;

private:
    Lifecycle& lifecycle_;
    std::vector<std::shared_ptr<ObjectControl>> roots_;
};

}  // namespace engine
