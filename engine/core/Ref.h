#pragma once
// Weak references: a destroyed object or component tests as absent everywhere.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Type-erased face of Ref<T>, used by field visitors (loading, copying, binding).
class RefBase {
public:
    virtual ~RefBase() = default;
    virtual Object* GetObject() const = 0;
    // Sets the target when it has the right type; answers whether it did.
    virtual bool Assign(Object* target) = 0;
};

template <class T>
class Ref final : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }

    T* Get() const { return control_ && control_->object ? pointer_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* target = nullptr) {
        pointer_ = target;
        control_ = target ? static_cast<const Object*>(target)->Control() : nullptr;
    }

    Object* GetObject() const override { return Get(); }
    bool Assign(Object* target) override {
        if (!target) {
            Reset();
            return true;
        }
        T* typed = dynamic_cast<T*>(target);
        if (!typed) return false;
        Reset(typed);
        return true;
    }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<ObjectControl> control_;
};

// True when the pointer-like value refers to a live object.
template <class T>
bool IsAlive(const Ref<T>& ref) {
    return ref.Get() != nullptr;
}

}  // namespace engine
