/*
 * Ties a component to its type record and passes its enable changes, routines and delayed calls on
 * to the engine's services, handing over itself as the owner. Calls by name first look up the
 * method in the type record; an unknown name is logged and nothing runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

TypeInfo& Component::StaticType() {
    // Built once on the first call and never freed, so references to it stay valid even during
    // static destruction.
    static TypeInfo* info = [] {
        auto* created = new TypeInfo("Component", nullptr, {});
        ComponentRegistry::Instance().Add(*created);
        return created;
    }();
    return *info;
}

Component::Component() = default;

Component::~Component() = default;

const std::string& Component::Name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string detached = "(detached)";
    return owner_ ? owner_->Name() : detached;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored first, so code run by this call already reads the new value. Without an
    // owner only the flag changes.
    if (owner_) Engine::Current().GetLifecycle().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && owner_ && !owner_->IsDestroying() && owner_->activeInHierarchy();
}

void Component::VisitFields(FieldVisitor& visitor) {
    visitor.Field("enabled", enabled_);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag plays no part here: a disabled component on an active object can still
    // start routines.
    if (IsDestroying() || !owner_ || !owner_->activeInHierarchy()) {
        Log::Error("Routine not started: {} on '{}' is inactive", GetType().Name(), Name());
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(*this, handle);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(*this);
}

void Component::Invoke(std::string_view method, float seconds) {
    Invoke(method, seconds, MethodArg{});
}

void Component::Invoke(std::string_view method, float seconds, MethodArg arg) {
    // Looked up now, so a wrong name is reported at the call and not when the delay ends.
    const MethodInfo* info = GetType().FindMethod(method);
    if (!info) {
        Log::Error("Invoke: {} has no method named \"{}\"", GetType().Name(), method);
        return;
    }
    Engine& engine = Engine::Current();
    // Negative and NaN delays count as 0. Such a call is due at once, and the frame number passed
    // below tells the scheduler in which frame it was made.
    const double due = engine.GetTime().TimeSinceStart() + (seconds > 0 ? seconds : 0);
    engine.Delayed().Schedule(*this, *info, std::string(method), std::move(arg), due,
                              engine.GetTime().FrameCount());
}

void Component::CancelInvoke(std::string_view method) {
    Engine::Current().Delayed().Cancel(*this, method);
}

void Component::CancelInvoke() {
    Engine::Current().Delayed().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view method) const {
    return Engine::Current().Delayed().IsPending(*this, method);
}

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    const MethodInfo* info = GetType().FindMethod(method);
    if (!info) {
        Log::Error("{} has no method named \"{}\"", GetType().Name(), method);
        return false;
    }
    // An exception from the method passes through to the caller; true means that it was found and
    // returned.
    info->invoke(*this, arg);
    return true;
}

void Component::Own(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void OwnSubscription(Component& owner, Subscription subscription) {
    owner.Own(std::move(subscription));
}

}  // namespace engine
