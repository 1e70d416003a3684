#pragma once
// Base of the few managers that outlive scene switches: they keep their object across loads and are
// created on first access when no scene holds one. The type supplies its full name (namespace, a
// point and the class name) as `static constexpr const char* FullTypeName`.
#include <mutex>
#include <string>

#include "game/frame/SingletonInstance.h"

namespace Brisolo {

template <class T>
class Singleton : public SingletonInstance<T> {
public:
    // Never null: creates the manager on a new persistent object when none is live.
    static T* GetInstance() {
        if (T* instance = SingletonInstance<T>::GetInstance()) return instance;
        std::lock_guard lock(Lock());
        if (T* instance = SingletonInstance<T>::GetInstance()) return instance;
        engine::Engine& engine = engine::Engine::Current();
        engine::SceneObject& object = engine.CreateObject(T::FullTypeName);
        // Waking at once makes it the instance, renames it and keeps it across loads.
        return object.template AddComponent<T>();
    }

protected:
    void OnWake() override {
        if (!this->IsTheInstance()) return;
        engine::SceneObject& object = this->gameObject();
        object.SetName(object.Name() + "(Singleton)");
        engine::Engine::Current().MarkPersistent(object);
    }

private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};

}  // namespace Brisolo
