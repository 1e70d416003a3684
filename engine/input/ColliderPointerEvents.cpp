/*
 * Turns each finger's touches into down, up and click calls on the collider it pressed. Began
 * finds the collider and stores it under the finger id; Ended takes it out again, sends up to that
 * same collider wherever the finger now is, and sends click only if the finger is still over it.
 * Without a main camera nothing can be hit.
 */
#include "engine/input/ColliderPointerEvents.h"

#include "engine/core/ErrorContainment.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

template <class Handler>
void Notify(const SceneObject& object, void (Handler::*method)(), const char* origin) {
    for (Handler* handler : object.GetComponents<Handler>()) {
        // Handler is an interface, so the enabled state has to be reached by a cast across to
        // Component. A handler that is no Component is called regardless.
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && !component->IsActiveAndEnabled()) continue;
        Contain(origin, [&] { (handler->*method)(); });
    }
}

}  // namespace

void ColliderPointerEvents::Dispatch(std::span<const Touch> touches) {
    const Camera* camera = Camera::Main();
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            // Drops a leftover press under a reused finger id, even when the new touch hits
            // nothing.
            pressed_.erase(touch.fingerId);
            BoxCollider2D* hit =
                camera ? Physics2D::OverlapPoint(camera->ScreenToWorld(touch.position)) : nullptr;
            if (!hit) continue;
            pressed_[touch.fingerId] = hit;
            Notify(hit->gameObject(), &PointerDownHandler::OnPointerDown, "OnPointerDown");
        } else if (touch.phase == TouchPhase::Ended) {
            auto it = pressed_.find(touch.fingerId);
            if (it == pressed_.end()) continue;
            // Copied out and erased before any handler runs, so the press is already over whatever
            // a handler does.
            Ref<BoxCollider2D> pressed = it->second;
            pressed_.erase(it);
            // The collider may have died while the finger was down.
            if (!pressed) continue;
            Notify(pressed->gameObject(), &PointerUpHandler::OnPointerUp, "OnPointerUp");
            // The up handlers may have destroyed or moved it; ask again.
            if (pressed && camera &&
                Physics2D::OverlapPoint(camera->ScreenToWorld(touch.position)) == pressed.Get())
                Notify(pressed->gameObject(), &PointerClickHandler::OnPointerClick, "OnPointerClick");
        }
    }
}

}  // namespace engine
