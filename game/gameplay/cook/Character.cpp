/*
 * Turns taps on stations into walks and actions, one at a time. QueueObjectToInteract appends a
 * station, Update sends the navigation agent to the front one, and the agent's arrival callback
 * runs the station's action and frees the cook for the next. The flag waitForReachDestination ties
 * these steps together: while it is set no new walk starts, so each way of ending a walk has to
 * lower it. Items go into the hand trays, which call back into TryMergeTrays after an insert, and
 * the number of filled trays picks the animation.
 */
#include "game/gameplay/cook/Character.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/cook/NavigationAgent.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(Character) {
    type.Method("CancelAllInteractions", &Character::CancelAllInteractions);
    type.Method("SwitchHands", &Character::SwitchHands);
}

namespace {

// With no tutorial manager the answer is false, so the normal rules for pausing and cancelling
// apply.
bool TutorialActive() {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive;
}

}  // namespace

void Character::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("characterTraysList", characterTraysList);
    visitor.Field("characterAnimator", characterAnimator);
    visitor.Field("superSpeedTrail", superSpeedTrail);
    visitor.Field("navigationAgent", navigationAgent);
}

void Character::Start() {
    animatorPlacement = &gameObject().transform;
    interactableObjectsQueue.clear();
    // References already set are kept; the search through the object and its children fills in
    // just what is missing.
    if (!navigationAgent) navigationAgent.Reset(gameObject().GetComponent<NavigationAgent>());
    if (!characterAnimator) characterAnimator.Reset(gameObject().GetComponentInChildren<engine::Animator>());
    if (characterTraysList.empty()) {
        for (CharacterTray* tray : gameObject().GetComponentsInChildren<CharacterTray>(true))
            characterTraysList.emplace_back(tray);
    }
    if (GameplayManager* level = GameplayManager::GetInstance()) {
        level->OnBehaviousUpdate().Subscribe(*this, [this] { OnGameEnds(); });
    }
}

void Character::Update() {
    if (interactableObjectsQueue.empty()) {
        if (currentAnimState != WalkDirection::None) UpdateAnimator(WalkDirection::None);
        return;
    }
    // The station being walked to stays at the front of the queue until Interact takes it off, so
    // without this check the same walk would be started again each frame.
    if (waitForReachDestination) return;
    const GameplayManager* level = GameplayManager::GetInstance();
    const bool paused = level && level->IsPaused();
    // A tutorial may start walks even while the level is paused.
    if (TutorialActive() || !paused) SetDestination();
}

// Tapping the same station twice queues it twice, and each entry gets its own walk and action.
void Character::QueueObjectToInteract(InteractableObject& station) {
    interactableObjectsQueue.emplace_back(&station);
    interactionCheck.success = true;
    const engine::Vec3 at = station.Position();
    interactionCheck.position = engine::Vec3(at.x, at.y, 0);
    interactionCheck.objectType = station.ObjectType();
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        // The event carries its own copy of the check, so the next tap, which overwrites
        // interactionCheck, does not change what was sent.
        bus->Notify(NotificationEvents::GameEvents, NotificationEventsValue::InteractableClick,
                    std::any(InteractionCheck(interactionCheck)));
    }
}

// Starts the walk to the front station. An entry that cannot be walked to is removed here, and the
// following entry gets its turn on a later Update.
void Character::SetDestination() {
    engine::Log::Debug("destination.");
    InteractableObject* station = interactableObjectsQueue.front().Get();
    if (!station) {
        interactableObjectsQueue.pop_front();  // the station is gone
        return;
    }
    NavigationNode* node = station->GetNavigationNode();
    if (!node) {
        engine::Log::Error("Item has not navigation point: {}", station->gameObject().Name());
        // Asking again every frame would hold every later tap for good.
        interactableObjectsQueue.pop_front();
        return;
    }
    if (!navigationAgent) return;
    engine::Log::Info("Cook walks to {}", station->gameObject().Name());
    waitForReachDestination = true;
    if (!navigationAgent->GoTo(
            node, [this] { OnReachDestination(); }, false)) {
        engine::Log::Error("No way to the navigation point of {}", station->gameObject().Name());
        // No arrival will come for a route that was not found, so a flag left set would block the
        // queue.
        waitForReachDestination = false;
        interactableObjectsQueue.pop_front();
    }
}

void Character::Interact() {
    // A walk that ended after its tap was cancelled has nothing to serve.
    if (interactableObjectsQueue.empty()) return;
    // The reference is copied and the entry removed before the action runs, so an action that
    // queues or cancels stations works on a queue that no longer holds this one.
    engine::Ref<InteractableObject> station = interactableObjectsQueue.front();
    interactableObjectsQueue.pop_front();
    if (station) station->ExecuteAction();
    UpdateAnimator(WalkDirection::None);
}

// Runs as the agent's arrival callback. The flag is lowered last, so during the station's action
// the walk still counts as under way, and the next one starts from Update.
void Character::OnReachDestination() {
    Interact();
    UpdateAnimator(WalkDirection::None);
    waitForReachDestination = false;
}

void Character::DropWalk() {
    // ClearPath throws the arrival callback away without calling it, so the flag has to be lowered
    // by hand.
    if (navigationAgent) navigationAgent->ClearPath();
    waitForReachDestination = false;
}

void Character::CancelAllInteractions() {
    // During a tutorial the queue and the walk are left as they are.
    if (TutorialActive()) return;
    interactableObjectsQueue.clear();
    DropWalk();
    UpdateAnimator(WalkDirection::None);
}

void Character::OnGameEnds() {
    // The trays are emptied before the animator is updated, so the idle trigger chosen is the one
    // for empty hands.
    for (const auto& tray : characterTraysList) {
        if (tray) tray->ClearTray();
    }
    UpdateAnimator(WalkDirection::None);
    interactableObjectsQueue.clear();
    // In a tutorial the walk goes on to its end; its arrival then finds an empty queue and
    // Interact returns at once.
    if (!TutorialActive()) DropWalk();
}

// Fills the first empty tray in list order. If no tray is empty, the item is not stored.
void Character::ReceiveItem(std::shared_ptr<Models::IngredientItem> item) {
    for (const auto& tray : characterTraysList) {
        if (tray && tray->IsEmpty()) {
            tray->InsertItem(std::move(item));
            return;
        }
    }
}

// More than a query: when every hand is taken it also plays the hands-full animation. A cook with
// no trays listed counts as having room.
bool Character::HasEmptyTray() {
    if (characterTraysList.empty()) return true;
    for (const auto& tray : characterTraysList) {
        if (tray && tray->IsEmpty()) return true;
    }
    if (GameplayManager* level = GameplayManager::GetInstance()) level->PlayHandsFullAnimation();
    return false;
}

int Character::NumberOfTraysFilled() const {
    int filled = 0;
    for (const auto& tray : characterTraysList) {
        if (tray && tray->IsNotEmpty()) ++filled;
    }
    return filled;
}

// Moves the second hand's items to the first, and only when the first is empty and the second is
// not; two full hands stay as they are.
void Character::SwitchHands() {
    if (characterTraysList.size() < 2 || !characterTraysList[0] || !characterTraysList[1]) return;
    CharacterTray& first = *characterTraysList[0];
    CharacterTray& second = *characterTraysList[1];
    if (!first.IsEmpty() || second.IsEmpty()) return;
    // GetTrayContents returns a reference to the tray's own list, so the list is copied before
    // ClearTray empties it.
    const std::vector<CharacterTray::Item> items = second.GetTrayContents();
    second.ClearTray();
    first.InsertItem(items, true);
}

// Joins the two hands when the result could still be an order. InsertItem calls this again after a
// move, but the giving tray is empty by then, so the nested call returns at once.
void Character::TryMergeTrays() {
    if (characterTraysList.size() < 2 || !characterTraysList[0] || !characterTraysList[1]) return;
    CharacterTray& a = *characterTraysList[0];
    CharacterTray& b = *characterTraysList[1];
    if (a.IsEmpty() || b.IsEmpty()) return;
    // The item leaves its tray before it lands on the other, so a merge never holds it twice.
    auto move = [](CharacterTray& from, CharacterTray& to) {
        CharacterTray::Item item = from.GetTrayContent();
        from.ClearTray();
        to.InsertItem(std::move(item));
    };
    const std::size_t na = a.GetTrayContents().size();
    const std::size_t nb = b.GetTrayContents().size();
    // A single item joins the tray that already holds several: with 3 and 1 the one moves to the
    // three. Of two singles, the first hand's item moves to the second. Two trays of several items
    // each are never joined.
    if (na >= 2 && nb == 1) {
        if (a.CanBecomeOrder(*b.GetTrayContent())) move(b, a);
    } else if (nb >= 2 && na == 1) {
        if (b.CanBecomeOrder(*a.GetTrayContent())) move(a, b);
    } else if (na == 1 && nb == 1) {
        if (b.CanBecomeOrder(*a.GetTrayContent())) move(a, b);
    }
}

void Character::ApplySpeedModifier(float modifier) {
    if (navigationAgent) navigationAgent->ApplySpeedModifier(modifier);
}

void Character::ResetSpeedModifier() {
    // The trail is switched off here, but ApplySpeedModifier does not switch it on.
    if (superSpeedTrail) superSpeedTrail->emitting = false;
    if (navigationAgent) navigationAgent->ResetSpeedModifier();
}

// Counts other than 1 and 2 use the empty-handed name: Left with 1 tray gives
// walk_side_arm_up_mirror, Left with 0 gives walk_side_mirror.
std::string Character::AnimationTrigger(WalkDirection direction, int traysFilled) {
    auto pick = [traysFilled](const char* one, const char* two, const char* none) {
        return std::string(traysFilled == 1 ? one : traysFilled == 2 ? two : none);
    };
    switch (direction) {
        case WalkDirection::Up:
            return pick("walk_back_arm_up", "walk_back_doublearm_up", "walk_back");
        case WalkDirection::Down:
            return pick("walk_front_arm_up", "walk_front_doublearm_up", "walk_front");
        case WalkDirection::Left:
            return pick("walk_side_arm_up_mirror", "walk_side_doublearm_up_mirror", "walk_side_mirror");
        case WalkDirection::Right:
            return pick("walk_side_arm_up", "walk_side_doublearm_up", "walk_side");
        case WalkDirection::None:
            break;
    }
    return pick("idle_arm_up", "idle_doublearm_up", "idle1");
}

void Character::UpdateAnimator(WalkDirection direction) {
    currentAnimState = direction;
    const std::string trigger = AnimationTrigger(direction, NumberOfTraysFilled());
    if (direction == WalkDirection::None) {
        const bool idling =
            characterAnimator && characterAnimator->CurrentStateName().find("idle") != std::string::npos;
        // The idle trigger is sent again if the animator is not in a state named idle, even when
        // it was the last one sent. A walking trigger is not repeated.
        if (trigger == currentDirection && idling) return;
    } else if (trigger == currentDirection) {
        return;
    }
    if (characterAnimator) characterAnimator->SetTrigger(trigger);
    currentDirection = trigger;
    if (!animatorPlacement) animatorPlacement = &gameObject().transform;
    // The sign is removed before it is set again, so repeated calls do not flip the figure back
    // and forth: a scale of -1.2 facing left stays -1.2. Up and Down keep the last facing.
    const float width = std::fabs(animatorPlacement->localScale.x);
    if (direction == WalkDirection::None || direction == WalkDirection::Right) {
        animatorPlacement->localScale = {width, std::fabs(animatorPlacement->localScale.y)};
    } else if (direction == WalkDirection::Left) {
        animatorPlacement->localScale = {-width, std::fabs(animatorPlacement->localScale.y)};
    }
}

// The agent calls this for each new waypoint, so the cook's sorting order follows the lane he is
// heading for. A node without a lane keeps the former order.
void Character::SetCurrentSortingLayer(const NavigationNode& node) {
    switch (node.lane) {
        case Lane::Top:
            SetSortingGroupLayerPosition(0);
            break;
        case Lane::Mid:
            SetSortingGroupLayerPosition(2);
            break;
        case Lane::Bottom:
            SetSortingGroupLayerPosition(4);
            break;
        case Lane::None:
            break;
    }
}

void Character::SetSortingGroupLayerPosition(int order) {
    if (auto* group = gameObject().GetComponentInChildren<engine::SortingGroup>(true))
        group->sortingOrder = order;
}

}  // namespace Brisolo::Gameplay
