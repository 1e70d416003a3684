#pragma once
// What components on a collider's object can hear of the fingers. A finger that goes down over the
// topmost collider calls OnPointerDown on every enabled component of that object implementing the
// interface; when that finger lifts, OnPointerUp (wherever it lifts) and, when it lifts over the
// same collider, OnPointerClick. The UI does not consume these: a button over a station does not
// hide the station from the finger.
namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown() = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp() = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace engine
