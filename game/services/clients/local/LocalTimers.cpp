/*
 * Keeps pending actions with absolute due times on an accumulated clock and runs the due ones on
 * each advance.
 */
#include "game/services/clients/local/LocalTimers.h"

#include "engine/core/ErrorContainment.h"

namespace Brisolo::Services {

void LocalTimers::After(double seconds, std::function<void()> action) {
    timers_.push_back({clock_ + seconds, std::move(action)});
}

void LocalTimers::Advance(double seconds) {
    clock_ += seconds;
    // Due timers leave timers_ before any action runs, since an action may call After and
    // reallocate the vector.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= clock_) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (Timer& timer : due) engine::Contain(owner_, timer.action);
}

}  // namespace Brisolo::Services
