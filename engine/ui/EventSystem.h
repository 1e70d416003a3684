#pragma once
// Gives fingers to the UI: on each frame's touches it finds the topmost raycast target under every
// finger and sends press, click and drag events to the widgets above it (see UiPointerHandlers.h).
// A drag that a different widget takes over (a scroll view under a button) cancels the press, so
// scrolling a list never clicks the item it started on. The UI does not consume touches: the
// colliders and anything polling the Input still see every finger.
//
// It also keeps the UI's currently selected object: the selectable a finger last pressed (or a
// button clicked from a script), cleared by a press on nothing selectable.
#include <map>
#include <span>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPointerHandlers.h"

namespace engine {

class EventSystem final : public TouchListener {
public:
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's, or null.
    static EventSystem* Current();

    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* object) { selected_.Reset(object); }

    // Whether a raycast target of the UI lies under the window point (for code that wants to keep
    // world taps from going through a panel).
    static bool IsPointerOverUi(Vec2 screen);

    void OnTouches(std::span<const Touch> touches) override;

    // Window pixels a finger must move before a drag begins.
    static constexpr float kDragThreshold = 10;

private:
    struct Pointer {
        UiPointer data;
        Ref<Component> press;
        Ref<Component> click;
        Ref<Component> drag;
        bool dragging = false;
    };

    void Began(const Touch& touch);
    void Moved(Pointer& pointer, const Touch& touch);
    void Ended(Pointer& pointer, const Touch& touch);

    Subscription listening_;
    std::map<int, Pointer> pointers_;  // by finger id
    Ref<SceneObject> selected_;
};

}  // namespace engine
