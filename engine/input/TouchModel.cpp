/*
 * Keeps the fingers between frames and publishes them as sorted touches. Advance first removes
 * what ended last frame, then feeds the carried events to Apply ahead of the new ones, and works
 * out deltas and Moved last, once the positions are final. Apply puts back what must wait, so a
 * phase is not overwritten before readers have seen it.
 */
#include "engine/input/TouchModel.h"

#include <algorithm>

namespace engine {

TouchModel::Finger* TouchModel::Find(std::int64_t pointerId) {
    for (Finger& finger : fingers_) {
        if (finger.touch.pointerId == pointerId) return &finger;
    }
    return nullptr;
}

int TouchModel::FreeFingerId() const {
    int id = 0;
    // With ids 0 and 2 in use the answer is 1. A finger that ended this frame still holds its id
    // until the next Advance removes it.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.touch.fingerId == id; }))
        ++id;
    return id;
}

void TouchModel::Apply(const RawPointerEvent& event, std::vector<RawPointerEvent>& carried) {
    const bool waiting = std::any_of(carried.begin(), carried.end(), [&event](const RawPointerEvent& e) {
        return e.pointerId == event.pointerId;
    });
    Finger* finger = Find(event.pointerId);
    // Down, Up, Down of one pointer in a single frame plays out over three: Began, then Ended,
    // then Began as a new finger.
    if (waiting || (finger && finger->changedPhase)) {
        carried.push_back(event);
        return;
    }
    switch (event.kind) {
        case RawPointerEvent::Kind::Down:
            if (finger) {
                finger->touch.position = event.pixel;  // a second press of a held pointer only moves it
                return;
            }
            fingers_.push_back({Touch{FreeFingerId(), event.pointerId, event.pixel, {}, TouchPhase::Began},
                                event.pixel, true});
            return;
        case RawPointerEvent::Kind::Move:
            if (finger) finger->touch.position = event.pixel;
            return;
        case RawPointerEvent::Kind::Up:
            if (!finger) return;
            finger->touch.position = event.pixel;
            finger->touch.phase = TouchPhase::Ended;
            finger->changedPhase = true;
            return;
    }
}

void TouchModel::Advance(std::span<const RawPointerEvent> events) {
    std::erase_if(fingers_, [](const Finger& f) { return f.touch.phase == TouchPhase::Ended; });
    for (Finger& finger : fingers_) {
        finger.lastFramePosition = finger.touch.position;
        finger.touch.phase = TouchPhase::Stationary;
        finger.changedPhase = false;
    }
    std::vector<RawPointerEvent> pending;
    // Emptied before the loop because Apply appends to carried_ while the old events are being
    // read.
    pending.swap(carried_);
    pending.insert(pending.end(), events.begin(), events.end());
    for (const RawPointerEvent& event : pending) Apply(event, carried_);

    touches_.clear();
    for (Finger& finger : fingers_) {
        Touch& touch = finger.touch;
        touch.deltaPosition = touch.position - finger.lastFramePosition;
        // Compares the positions at the ends of two frames, so a finger that moves away and back
        // within one frame stays Stationary.
        if (touch.phase == TouchPhase::Stationary && !(touch.deltaPosition == Vec2{}))
            touch.phase = TouchPhase::Moved;
        touches_.push_back(touch);
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

}  // namespace engine
