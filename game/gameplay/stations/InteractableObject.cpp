/*
 * Decides what a tap on a station does and reports when the station has acted. A tap passes
 * through OnPointerDown to Interact, which refuses it, queues the station with the cook or runs
 * the bound action at once. For a queued station, ExecuteAction later runs the same action and
 * announces it shortly after. FindConnections or SetNavigationNode supplies the waypoint.
 */
#include "game/gameplay/stations/InteractableObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(InteractableObject) {
    type.Method("Interact", &InteractableObject::Interact);
    type.Method("DelaydNotification", &InteractableObject::DelaydNotification);
    type.Method("FindConnections", &InteractableObject::FindConnections);
}

namespace {

// Null both when there is no manager and when its tutorial is not active, so callers need to test
// just one pointer.
TutorialManager* ActiveTutorial() {
    TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive ? tutorial : nullptr;
}

void Publish(NotificationEvents tag, NotificationEventsValue value, const std::any& payload) {
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->Notify(tag, value, payload);
}

}  // namespace

void InteractableObject::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("interactibleObjectsType", interactibleObjectsType);
    visitor.Field("storageGroupId", storageGroupId);
    visitor.Field("objectGroupId", objectGroupId);
    visitor.Field("graphVertexes", graphVertexes);
    visitor.Field("navigationNode", navigationNode);
    visitor.Field("orderIndex", orderIndex);
    visitor.Field("autoInteraction", autoInteraction);
    visitor.Field("interactionLocked", interactionLocked);
}

void InteractableObject::Start() {
    boxCollider.Reset(gameObject().GetComponent<engine::BoxCollider2D>());
    mainCamera.Reset(engine::Camera::Main());
}

void InteractableObject::OnPointerDown() {
    // Until the level is inited, taps count only while a tutorial is active.
    const GameplayManager* level = GameplayManager::GetInstance();
    const bool running = level && level->IsGameInited();
    if (running || ActiveTutorial()) Interact();
}

void InteractableObject::Interact() {
    const ViewManager* views = ViewManager::GetInstance();
    if (views && views->HasAnyViewOpened()) {
        engine::Log::Debug("Has any view open");
        return;
    }
    TutorialManager* tutorial = ActiveTutorial();
    // The lock holds only outside a tutorial; during one, the current step decides below instead.
    if (interactionLocked && !tutorial) {
        engine::Log::Debug("Tutorial active");
        return;
    }
    Character* cook = Character::GetInstance();
    if (tutorial) {
        const TutorialStep* step = tutorial->GetCurrentStep();
        // The step must name this station by type and order index and ask for an interaction; a
        // missing step refuses the tap too.
        if (!step || !step->Names(interactibleObjectsType, orderIndex) ||
            step->tutorialStepType != EStepType::InteractObject) {
            engine::Log::Debug("Tutorial active, return");
            return;
        }
        // In a tutorial even an autoInteraction station goes through the cook, since this branch
        // returns before that flag is read.
        if (cook) cook->QueueObjectToInteract(*this);
        Publish(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                std::any(TutorialProbe(EStepType::InteractObject, interactibleObjectsType, orderIndex)));
        engine::Log::Debug("Tutorial active, send notification");
        return;
    }
    if (!autoInteraction) {
        if (cook) cook->QueueObjectToInteract(*this);
        return;
    }
    // Calls the action directly instead of ExecuteAction, so this path neither schedules
    // DelaydNotification nor switches the cook's hands.
    if (OnExecuteAction) OnExecuteAction();
}

void InteractableObject::ExecuteAction() {
    engine::Log::Info("Station {} ({}) acts", gameObject().Name(), interactibleObjectsType);
    if (OnExecuteAction) OnExecuteAction();
    // The string has to match the name registered at the top; the event goes out 0.2 seconds
    // later.
    Invoke("DelaydNotification", 0.2f);
    if (Character* cook = Character::GetInstance()) cook->SwitchHands();
}

void InteractableObject::DelaydNotification() {
    Publish(NotificationEvents::GameEvents, NotificationEventsValue::InteractableExecuted,
            std::any(interactibleObjectsType));
}

void InteractableObject::SetNavigationNode(NavigationNode* node) {
    navigationNode.Reset(node);
}

NavigationNode* InteractableObject::GetNavigationNode() const {
    return navigationNode.Get();
}

void InteractableObject::FindConnections() {
    // An empty list, an unknown object or one without a node leaves the present navigationNode as
    // it was.
    if (graphVertexes.empty()) return;
    engine::SceneObject* waypoint = engine::Engine::Current().Find(graphVertexes.front());
    if (!waypoint) return;
    if (NavigationNode* node = waypoint->GetComponent<NavigationNode>()) navigationNode.Reset(node);
}

engine::Vec3 InteractableObject::Position() const {
    return engine::Vec3(gameObject().WorldPosition());
}

}  // namespace Brisolo::Gameplay
