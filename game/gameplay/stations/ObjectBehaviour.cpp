/*
 * Gives stations their shared wiring: references, lock state, timer dial and tutorial notices.
 * Start collects the parts and ends in the derived OnStart; a level refresh goes through
 * UpdateBehavious into the same OnStart. A tap reaches the virtual Use through SubscribeAction.
 * Derived classes feed their timers into UpdateCronometer, and pass LockInputs to ApplyLockRule to
 * set the lock.
 */
#include "game/gameplay/stations/ObjectBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/CronometerBehaviour.h"
#include "game/gameplay/stations/IngredientPlateImage.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(ObjectBehaviour) {
    type.Method("UpdateBehavious", &ObjectBehaviour::UpdateBehavious);
}

namespace {

const TutorialManager* ActiveTutorial() {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive ? tutorial : nullptr;
}

}  // namespace

void ObjectBehaviour::Start() {
    if (GameplayManager* level = GameplayManager::GetInstance()) {
        level->OnBehaviousUpdate().Subscribe(*this, [this] { UpdateBehavious(); });
    }
    Interactable().SubscribeAction([this] { SubscribeAction(); });
    cronometerBehaviour.Reset(gameObject().GetComponentInChildren<CronometerBehaviour>(true));
    ingredientPlateImage.Reset(gameObject().GetComponentInChildren<IngredientPlateImage>(true));
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->Subscribe(this);
    FindAnimator();
    // Last, because the derived OnStart may use the interactable, the dial, the plate and the
    // animator found above.
    OnStart();
}

void ObjectBehaviour::OnDestroy() {
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->UnSubscribe(this);
}

// Finds the interactable on first need and adds one when the object has none, so callers get a
// reference without a null check. Code that reads interactableObject directly must still allow for
// null before this has run.
InteractableObject& ObjectBehaviour::Interactable() {
    if (!interactableObject) {
        InteractableObject* found = gameObject().GetComponent<InteractableObject>();
        if (!found) found = gameObject().AddComponent<InteractableObject>();
        interactableObject.Reset(found);
    }
    return *interactableObject;
}

void ObjectBehaviour::FindAnimator() {
    // Built kitchens put the animator on the station itself; authored ones on a child.
    animator.Reset(gameObject().GetComponent<engine::Animator>());
    if (animator) return;
    for (const auto& child : gameObject().Children()) {
        // A child that carries the dial is skipped, so the dial's own animator is not taken for
        // the station's.
        if (child->GetComponent<CronometerBehaviour>()) continue;
        if (engine::Animator* found = child->GetComponentInChildren<engine::Animator>(true)) {
            animator.Reset(found);
            return;
        }
    }
}

void ObjectBehaviour::OnNotify(NotificationEvents, NotificationEventsValue, const std::any&) {}

// Both flags change together: isLocked is the station's own state, interactionLocked the one on
// its interactable.
void ObjectBehaviour::Lock() {
    isLocked = true;
    Interactable().interactionLocked = true;
}

void ObjectBehaviour::UnLock() {
    isLocked = false;
    Interactable().interactionLocked = false;
}

void ObjectBehaviour::Use(const Models::Text&) {
    const GameplayManager* level = GameplayManager::GetInstance();
    // A modifier of 1.0 means no speed power-up is at work, so the sound is left out.
    if (level && level->PowerUpSuperSpeedModifier() != 1.0f) {
        if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound("kSFXSpeedPowerUp");
    }
}

void ObjectBehaviour::SubscribeAction() {
    Use(std::nullopt);
}

// Both notices are armed again before OnStart, so the next run can report to the tutorial once
// more.
void ObjectBehaviour::UpdateBehavious() {
    tutorialOverProcessStopCronometer = false;
    tutorialProcessStopCronometer = false;
    OnStart();
}

void ObjectBehaviour::ShowCronometer(bool isOverprocess) {
    if (!cronometerBehaviour) return;
    if (isOverprocess) {
        cronometerBehaviour->ShowOverProcessCronometer();
    } else {
        cronometerBehaviour->ShowProcessCronometer();
    }
}

void ObjectBehaviour::HideCronometer() {
    if (cronometerBehaviour) cronometerBehaviour->HideCronometer();
}

bool ObjectBehaviour::TutorialStepNamesThis() const {
    const TutorialManager* tutorial = ActiveTutorial();
    const TutorialStep* step = tutorial ? tutorial->GetCurrentStep() : nullptr;
    return step && interactableObject &&
           step->Names(interactableObject->ObjectType(), interactableObject->OrderIndex());
}

void ObjectBehaviour::PublishTutorialProbe(EStepType stepType) const {
    auto* bus = Managers::NotificationManager::GetInstance();
    if (!bus || !interactableObject) return;
    bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                std::any(TutorialProbe(stepType, interactableObject->ObjectType(),
                                       interactableObject->OrderIndex())));
}

// Turns the time left into a dial ratio that falls from 1 towards 0; a total of 0 gives 0 rather
// than a division by zero. With 10 seconds in all, the finish notice is due at 1 second left. The
// last call of a run can pass a time slightly below zero, and so a negative ratio.
void ObjectBehaviour::UpdateCronometer(bool isOverProcess, float currentTime, float totalTime) {
    if (!cronometerBehaviour) return;
    const float ratio = totalTime > 0 ? currentTime / totalTime : 0.0f;
    const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
    if (!isOverProcess) {
        cronometerBehaviour->UpdateGreenFiller(ratio);
        if (ratio <= 0.1f && ActiveTutorial() && !tutorialProcessStopCronometer) {
            // Set whichever station the step names, so a run sends at most one finish notice.
            tutorialProcessStopCronometer = true;
            if (TutorialStepNamesThis()) {
                PublishTutorialProbe(EStepType::WaitForInteractionFinish);
                engine::Log::Debug("Tutorial Process Finished: <color=yellow>{}</color>", type);
            }
        }
        return;
    }
    if (!ActiveTutorial()) {
        cronometerBehaviour->UpdateRedFiller(ratio);
        return;
    }
    if (tutorialOverProcessStopCronometer) return;  // the burn dial stays at half in a tutorial
    // With a burn time of 8 seconds the red dial moves until 4 are left; at 0.5 the notice goes
    // out and the dial is no longer updated.
    if (ratio > 0.5f) {
        cronometerBehaviour->UpdateRedFiller(ratio);
        return;
    }
    tutorialOverProcessStopCronometer = true;
    PublishTutorialProbe(EStepType::WaitOverProcess);
    engine::Log::Debug("Tutorial Over Process Finished: <color=yellow>{}</color>", type);
}

// When the restaurant data is absent, the inputs keep their defaults apart from the order index,
// which is 1 without an interactable.
StationLockInputs ObjectBehaviour::LockInputs(const Models::Text& key) const {
    StationLockInputs inputs;
    inputs.orderIndex = interactableObject ? interactableObject->OrderIndex() : 1;
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return inputs;
    const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
    const Models::StationsModel station = restaurants->GetStationsByType(type);
    // A given key takes the place of the record's upgradable for both the type check and the slot
    // count.
    const Models::Text governing = key ? key : station.upgradable;
    const GameplayManager* level = GameplayManager::GetInstance();
    inputs.typeUnlocked = level && governing && level->IsStationUnlocked(*governing);
    if (governing) inputs.slots = restaurants->GetUpgradableInfoByCurrentLevel(governing).slotsUnlocked;
    // The manager counts from 0 and the station records from 1. CurrentSeason 1 and CurrentLevel 4
    // become season 2, level 5: a station set for season 1, level 9 or for season 2, level 5 is
    // reached, one for season 2, level 6 is not.
    const int season = restaurants->CurrentSeason() + 1;
    const int levelNumber = restaurants->CurrentLevel() + 1;
    inputs.unlockReached = station.unlockSeason < season ||
                           (station.unlockSeason == season && station.unlockLevel <= levelNumber);
    return inputs;
}

bool ObjectBehaviour::ApplyLockRule(StationLockRule rule, const StationLockInputs& inputs) {
    const bool unlocked = IsUnlockedByRule(rule, inputs);
    if (unlocked) {
        UnLock();
    } else {
        Lock();
    }
    return unlocked;
}

}  // namespace Brisolo::Gameplay
