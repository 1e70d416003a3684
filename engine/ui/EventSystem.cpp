/*
 * Turns each frame's touches into widget events, with one record per finger from press to release.
 * The press fixes which components get that finger's press, click and drag events; later frames
 * reuse them wherever the finger goes. Movement beyond a threshold starts a drag, which can take
 * the finger away from the press and click components. Handlers are held by reference and looked
 * up again before use, since one handler may destroy another, and each call runs contained.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ErrorContainment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// The nearest enabled component implementing H, from `object` up through its parents.
template <class H>
Component* FindHandler(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (H* handler : object->GetComponents<H>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && component->IsActiveAndEnabled()) return component;
        }
    }
    return nullptr;
}

// Null when the component is gone or does not implement H.
template <class H>
H* As(const Ref<Component>& component) {
    return component ? dynamic_cast<H*>(component.Get()) : nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) {
    if (Input* input = engine.Service<Input>()) listening_ = input->AddListener(*this);
}

EventSystem* EventSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Service<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverUi(Vec2 screen) {
    // Brings layout up to date first, so the hit test sees the rectangles as they are now.
    Canvas::ForceUpdateCanvases();
    return UiRaycaster::Raycast(screen) != nullptr;
}

void EventSystem::OnTouches(std::span<const Touch> touches) {
    // Skips the layout update on frames where no finger is down or tracked.
    if (touches.empty() && pointers_.empty()) return;
    Canvas::ForceUpdateCanvases();
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
            continue;
        }
        auto it = pointers_.find(touch.fingerId);
        // A finger whose press was not seen here has no record, and its later touches are ignored.
        if (it == pointers_.end()) continue;
        it->second.data.position = touch.position;
        it->second.data.delta = touch.deltaPosition;
        if (touch.phase == TouchPhase::Ended) {
            // Copied out and erased before any handler runs, so the finger is no longer tracked
            // while its release events are sent.
            Pointer pointer = it->second;
            pointers_.erase(it);
            Ended(pointer, touch);
        } else {
            Moved(it->second, touch);
        }
    }
}

void EventSystem::Began(const Touch& touch) {
    Pointer pointer;
    pointer.data = {touch.fingerId, touch.position, touch.position, {}};
    const Graphic* hit = UiRaycaster::Raycast(touch.position);
    const SceneObject* start = hit ? &hit->gameObject() : nullptr;
    // The three searches are independent and may stop at different heights: on a button inside a
    // scroll view, the button can take press and click while the view takes the drag.
    pointer.press = FindHandler<UiPressHandler>(start);
    pointer.click = FindHandler<UiClickHandler>(start);
    pointer.drag = FindHandler<UiDragHandler>(start);
    const auto* selectable = dynamic_cast<Selectable*>(FindHandler<Selectable>(start));
    // Only the nearest selectable counts: if it is not interactable, the selection is cleared,
    // even when another one further up could react.
    SetSelectedGameObject(selectable && selectable->IsInteractable() ? &selectable->gameObject() : nullptr);
    pointers_[touch.fingerId] = pointer;
    if (auto* press = As<UiPressHandler>(pointer.press)) {
        Contain("UI pointer down", [&] { press->OnUiPointerDown(pointer.data); });
    }
}

void EventSystem::Moved(Pointer& pointer, const Touch& touch) {
    (void)touch;
    auto* drag = As<UiDragHandler>(pointer.drag);
    if (!drag) return;
    if (!pointer.dragging) {
        // Measured from the press position, not from the last frame, so slow movement adds up. A
        // total offset of (6, 8) has length 10 and starts the drag.
        if ((pointer.data.position - pointer.data.pressPosition).Length() < kDragThreshold) return;
        pointer.dragging = true;
        const UiPointer data = pointer.data;
        Contain("UI begin drag", [&] { drag->OnUiBeginDrag(data); });
        // Another widget took the finger over: the pressed one lets go and will not be clicked.
        if (pointer.press.Get() != pointer.drag.Get()) {
            if (auto* press = As<UiPressHandler>(pointer.press))
                Contain("UI pointer up", [&] { press->OnUiPointerUp(data); });
            pointer.press.Reset();
        }
        // A component that handles both click and drag keeps its click, even after dragging.
        if (pointer.click.Get() != pointer.drag.Get()) pointer.click.Reset();
    }
    if (!(pointer.data.delta == Vec2{})) {
        // Looked up again because the begin-drag or pointer-up handler above may have destroyed
        // the component.
        drag = As<UiDragHandler>(pointer.drag);
        const UiPointer data = pointer.data;
        if (drag) Contain("UI drag", [&] { drag->OnUiDrag(data); });
    }
}

void EventSystem::Ended(Pointer& pointer, const Touch& touch) {
    // Movement in the release frame still counts: a quick flick can begin its drag here and so
    // lose its click.
    if (!(touch.deltaPosition == Vec2{})) Moved(pointer, touch);
    const UiPointer data = pointer.data;
    if (pointer.dragging) {
        if (auto* drag = As<UiDragHandler>(pointer.drag))
            Contain("UI end drag", [&] { drag->OnUiEndDrag(data); });
    }
    if (auto* press = As<UiPressHandler>(pointer.press))
        Contain("UI pointer up", [&] { press->OnUiPointerUp(data); });
    auto* click = As<UiClickHandler>(pointer.click);
    if (!click) return;
    const Graphic* hit = UiRaycaster::Raycast(touch.position);
    // A click needs the release to land where the same component is again the nearest click
    // handler; sliding off a button and lifting does not click it.
    if (FindHandler<UiClickHandler>(hit ? &hit->gameObject() : nullptr) == pointer.click.Get()) {
        Contain("UI click", [&] { click->OnUiClick(data); });
    }
}

}  // namespace engine
