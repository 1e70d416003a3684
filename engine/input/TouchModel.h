#pragma once
// Turns raw pointer events into touches with phases, one frame at a time. A finger shows each phase
// for at least one frame: a press and a release that arrive in the same frame become Began in that
// frame and Ended in the next, so a reader polling once per frame never misses a tap. An ended
// touch is listed in the frame it ended and gone in the next.
#include <span>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchModel {
public:
    // Applies this frame's events, in the order they came.
    void Advance(std::span<const RawPointerEvent> events);

    // Ordered by finger id.
    const std::vector<Touch>& Touches() const { return touches_; }

private:
    struct Finger {
        Touch touch;
        Vec2 lastFramePosition;
        bool changedPhase = false;  // began or ended this frame: later events wait for the next one
    };

    void Apply(const RawPointerEvent& event, std::vector<RawPointerEvent>& carried);
    Finger* Find(std::int64_t pointerId);
    int FreeFingerId() const;

    std::vector<Finger> fingers_;
    std::vector<RawPointerEvent> carried_;
    std::vector<Touch> touches_;
};

}  // namespace engine
