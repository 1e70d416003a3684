/*
 * Passes callbacks from posting threads to the draining one through a mutex-guarded list, which
 * Shutdown empties and closes for good.
 */
#include "engine/core/Dispatcher.h"

#include "engine/core/ErrorContainment.h"

namespace engine {

void Dispatcher::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    pending_.push_back(std::move(callback));
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Callbacks run outside the lock, so one may post again; that post waits for the next
        // Drain.
        batch.swap(pending_);
    }
    for (auto& callback : batch) Contain("a main-thread callback", callback);
}

void Dispatcher::Shutdown() {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
    pending_.clear();
}

bool Dispatcher::IsShutDown() const {
    std::lock_guard lock(mutex_);
    return shutDown_;
}

}  // namespace engine
