#pragma once
// What UI widgets hear of a finger. The event system finds the topmost raycast target under the
// finger and gives each event to the nearest enabled component implementing it, from that
// target's object up through its parents: a label on a button presses the button.
#include "engine/core/Math.h"

namespace engine {

struct UiPointer {
    int fingerId = 0;
    Vec2 position;       // window pixels from the top-left
    Vec2 pressPosition;  // where the finger went down
    Vec2 delta;          // since the last frame
};

// Down when the finger lands on it; up when that finger lifts or a drag elsewhere takes it over.
class UiPressHandler {
public:
    virtual ~UiPressHandler() = default;
    virtual void OnUiPointerDown(const UiPointer& pointer) = 0;
    virtual void OnUiPointerUp(const UiPointer& pointer) = 0;
};

// The finger went down and lifted over it, without a drag taking over in between.
class UiClickHandler {
public:
    virtual ~UiClickHandler() = default;
    virtual void OnUiClick(const UiPointer& pointer) = 0;
};

// The finger moved past the drag threshold after landing on it; moves follow until it lifts.
class UiDragHandler {
public:
    virtual ~UiDragHandler() = default;
    virtual void OnUiBeginDrag(const UiPointer& pointer) { (void)pointer; }
    virtual void OnUiDrag(const UiPointer& pointer) = 0;
    virtual void OnUiEndDrag(const UiPointer& pointer) { (void)pointer; }
};

}  // namespace engine
