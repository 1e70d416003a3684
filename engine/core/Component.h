#pragma once
// Behaviour attached to a scene object, with the lifecycle hooks, owned routines, delayed calls by
// name and subscriptions that die with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class SceneObject;
class Engine;

class Component : public Object {
public:
    Component();
    ~Component() override;

    static TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }

    SceneObject* GetSceneObject() const { return owner_; }
    SceneObject& gameObject() const { return *owner_; }
    const std::string& Name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in its hierarchy, not being destroyed.
    bool IsActiveAndEnabled() const;

    // Fields the scene files, copies and bindings see. Override and call the parent's first.
    virtual void VisitFields(FieldVisitor& visitor);

    // Lifecycle hooks, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    // Routines run until they end, are stopped, or this component is destroyed or its object
    // deactivated. The body runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls by name (registered with TypeInfo::Method). Invoke fires on a later frame, never inside
    // this call, also for 0 seconds; several pending calls of one name are independent.
    void Invoke(std::string_view method, float seconds);
    void Invoke(std::string_view method, float seconds, MethodArg arg);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    // Calls a registered method now; an unknown name is logged and answers false.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});

    // Keeps a subscription alive exactly as long as this component.
    void Own(Subscription subscription);

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }
    std::uint64_t CreationOrder() const { return creationOrder_; }

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    bool updates_ = false;         // its type overrides Update
    bool live_ = false;            // attached and not yet torn down
    std::uint64_t creationOrder_ = 0;
    std::size_t updateSlot_ = 0;  // its place in the lifecycle's update list, when it updates
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
