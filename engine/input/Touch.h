#pragma once
// One finger (or the mouse) as every reader sees it during a frame.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;            // the lowest number free when the finger went down; reused after it lifts
    std::int64_t pointerId = 0;  // the platform's id: 0 for the mouse, SDL finger ids, synthetic ones
    Vec2 position;               // window pixels from the top-left, like the cameras' screen points
    Vec2 deltaPosition;          // since the last frame; zero when it began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
