/*
 * Gives each object an id counted up from 1 and a control block whose pointer is nulled on
 * destruction, which empties weak references.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : control_(std::make_shared<ObjectControl>()), instanceId_(nextInstanceId++) {
    control_->object = this;
}

Object::~Object() {
    control_->object = nullptr;
}

}  // namespace engine
