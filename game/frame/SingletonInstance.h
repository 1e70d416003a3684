#pragma once
// Base of the managers that live in a scene: the one live instance, reached through GetInstance().
// A second instance removes its own object at the end of the frame (its OnInitialize still runs once).
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace Brisolo {

template <class T>
class SingletonInstance : public engine::Component {
public:
    // The live instance, or null while no live object of this type has woken in the loaded scenes.
    static T* GetInstance() {
        engine::Engine* engine = engine::Engine::CurrentOrNull();
        if (!engine) return nullptr;
        T* instance = Slot(*engine).instance.Get();
        return instance && !instance->IsDestroying() ? instance : nullptr;
    }

protected:
    // Run at the end of the wake; derived managers set up their state here.
    virtual void OnInitialize() {}

    void Awake() final {
        engine::Engine& engine = engine::Engine::Current();
        auto& slot = Slot(engine);
        if (!GetInstance()) {
            // The waking object itself: taking the first of the type in scene order could pick a
            // duplicate that has not woken yet, which would then remove itself as the instance.
            slot.instance.Reset(static_cast<T*>(this));
        } else {
            engine.Destroy(&gameObject());
        }
        OnWake();
        OnInitialize();
    }

    // What a derived base adds to the wake before OnInitialize (the persistent managers).
    virtual void OnWake() {}

    bool IsTheInstance() const { return GetInstance() == static_cast<const T*>(this); }

private:
    struct InstanceSlot {
        engine::Ref<T> instance;
    };
    static InstanceSlot& Slot(engine::Engine& engine) {
        return engine.GetStatics().template Get<InstanceSlot>();
    }
};

}  // namespace Brisolo
