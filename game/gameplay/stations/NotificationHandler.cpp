/*
 * Shows a mark where an interactable was clicked and keeps the marks for reuse. The notification
 * bus delivers the click, OnNotify unpacks its InteractionCheck, and AddInteractionMarkOnObject
 * either uses a pooled mark or has a new copy made, so the pool grows only when no mark is free.
 */
#include "game/gameplay/stations/NotificationHandler.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/stations/InteractionMark.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(NotificationHandler) {}

void NotificationHandler::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("InteractionMark", InteractionMark);
}

void NotificationHandler::Start() {
    interactionMarkQueue.clear();
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        bus->Subscribe(this);
        subscribed_ = true;
    }
}

void NotificationHandler::OnDestroy() {
    if (!subscribed_) return;
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->UnSubscribe(this);
}

void NotificationHandler::OnNotify(NotificationEvents tag, NotificationEventsValue value,
                                   const std::any& param) {
    if (tag != NotificationEvents::GameEvents || value != NotificationEventsValue::InteractableClick) return;
    // The pointer form of any_cast gives null for another payload type, so such a notice is
    // ignored instead of throwing.
    if (const auto* check = std::any_cast<InteractionCheck>(&param)) AddInteractionMarkOnObject(*check);
}

void NotificationHandler::AddInteractionMarkOnObject(const InteractionCheck& check) {
    for (const auto& mark : interactionMarkQueue) {
        // A true IsEnable() means the mark can be taken again; empty references are passed over.
        if (mark && mark->IsEnable()) {
            mark->Use(check.position, check.success, check.objectType);
            return;
        }
    }
    CreateInteractionMark(check);
}

void NotificationHandler::CreateInteractionMark(const InteractionCheck& check) {
    if (!InteractionMark) return;
    engine::SceneObject& copy = engine::Instantiate(*InteractionMark, &gameObject());
    copy.SetActive(true);
    copy.SetWorldPosition(check.position.xy());
    // The member InteractionMark hides the type of the same name inside this class, hence the
    // qualified name.
    Gameplay::InteractionMark* mark = copy.GetComponent<Gameplay::InteractionMark>();
    if (!mark) return;
    mark->Init(check.position, check.success, check.objectType);
    interactionMarkQueue.emplace_back(mark);
}

}  // namespace Brisolo::Gameplay
