#pragma once
// Pointer events as the platform (or an input script) reports them, in window pixels, before the
// touch model turns them into touches with phases.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RawPointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    std::int64_t pointerId = 0;  // 0 for the mouse; SDL finger ids otherwise
    Vec2 pixel;                  // from the top-left corner of the window
};

class RawInputQueue {
public:
    void Push(const RawPointerEvent& event) {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    std::vector<RawPointerEvent> TakeAll() {
        std::lock_guard lock(mutex_);
        std::vector<RawPointerEvent> taken;
        taken.swap(events_);
        return taken;
    }

private:
    std::mutex mutex_;
    std::vector<RawPointerEvent> events_;
};

}  // namespace engine
