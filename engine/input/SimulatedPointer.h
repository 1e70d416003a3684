#pragma once
// The input scripts' fingers: taps and drags become raw pointer events, fed to the touch model at the
// start of the frames they are due in, so the game sees them exactly as it sees a player's.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/input/PointerSimulator.h"
#include "engine/input/RawInput.h"

namespace engine {

class Engine;
class BoxCollider2D;

class SimulatedPointer final : public PointerSimulator {
public:
    explicit SimulatedPointer(Engine& engine) : engine_(engine) {}

    bool TapObject(SceneObject& object, std::string& error) override;
    void Drag(Vec2 fromReference, Vec2 toReference, double seconds) override;

    // Pushes the events due this frame; the Input calls it just before it reads the queue.
    void EmitDue(RawInputQueue& queue);

    // A point of the 1920x1080 reference screen in window pixels: the same fraction of the window
    // on every axis, whatever its size.
    Vec2 ReferenceToPixels(Vec2 reference) const;
    // Where a finger lands to hit the topmost enabled collider of `object` (or of its children):
    // the centre when nothing covers it there, else the first uncovered point of a 3x3 grid.
    std::optional<Vec2> AimAt(const SceneObject& object, std::string& error) const;

    static constexpr int kTapFrames = 2;

private:
    struct Gesture {
        std::int64_t pointerId = 0;
        Vec2 from, to;
        double seconds = 0;  // a tap has none: it lifts kTapFrames frames after it went down
        bool isDrag = false;
        bool started = false;
        bool reachedEnd = false;
        double startTime = 0;
        int framesDown = 0;
    };
    // True when the gesture has ended.
    bool Step(Gesture& gesture, RawInputQueue& queue, double now);

    Engine& engine_;
    std::deque<Gesture> gestures_;
    std::int64_t nextPointerId_ = -1;  // below the mouse's 0 and SDL's fingers, which count from 1
};

}  // namespace engine
