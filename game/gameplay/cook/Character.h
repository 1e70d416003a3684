#pragma once
// The cook: the queue of tapped stations, walked to strictly in tap order over the waypoint graph,
// the station's action on arrival, and his two hand trays.
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Transform.h"
#include "game/content/IngredientItem.h"
#include "game/frame/SingletonInstance.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/cook/NavigationAgent.h"
#include "game/gameplay/cook/WalkDirection.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/stations/InteractionCheck.h"

namespace Brisolo::Gameplay {

class Character : public SingletonInstance<Character> {
    ENGINE_COMPONENT(Character, engine::Component)
public:
    std::vector<engine::Ref<CharacterTray>> characterTraysList;  // the first is the first hand
    engine::Ref<engine::Animator> characterAnimator;
    engine::Transform* animatorPlacement = nullptr;  // the cook's own placement, taken at start
    std::deque<engine::Ref<InteractableObject>> interactableObjectsQueue;
    engine::Ref<InteractableObject> currentInteractableDestination;
    bool waitForReachDestination = false;
    std::string currentDirection;  // the last trigger sent
    WalkDirection currentAnimState = WalkDirection::None;
    engine::Ref<engine::TrailRenderer> superSpeedTrail;
    InteractionCheck interactionCheck;
    engine::Ref<NavigationAgent> navigationAgent;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    void QueueObjectToInteract(InteractableObject& station);
    void SetDestination();
    void Interact();
    void OnReachDestination();
    void CancelAllInteractions();
    void OnGameEnds();

    void ReceiveItem(std::shared_ptr<Models::IngredientItem> item);
    bool HasEmptyTray();
    bool CanAddItemToTray() { return HasEmptyTray(); }
    int NumberOfTraysFilled() const;
    const std::vector<engine::Ref<CharacterTray>>& GetAllTrays() const { return characterTraysList; }
    void SwitchHands();
    void TryMergeTrays();

    void ApplySpeedModifier(float modifier);
    void ResetSpeedModifier();
    void UpdateAnimator(WalkDirection direction);
    void SetCurrentSortingLayer(const NavigationNode& node);
    void SetSortingGroupLayerPosition(int order);

    // The trigger the figure gets for a direction with n trays filled.
    static std::string AnimationTrigger(WalkDirection direction, int traysFilled);

private:
    // Stops the walk under way and forgets its arrival.
    void DropWalk();
};

}  // namespace Brisolo::Gameplay
