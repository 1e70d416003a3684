#pragma once
// Base of everything a weak reference can point at: scene objects and components.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every reference to it; cleared when the object is destroyed.
struct ObjectControl {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return instanceId_; }
    const std::shared_ptr<ObjectControl>& Control() const { return control_; }

    // True from the Destroy call on, while the object still lives until the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Lifecycle;
    bool destroying_ = false;

private:
    std::shared_ptr<ObjectControl> control_;
    std::uint64_t instanceId_;
};

}  // namespace engine
