#pragma once
// The base of every station behaviour and of the customer chair: what a station does with the
// cook's trays when he arrives, its lock state, and its timer dial with the tutorial's notices.
#include <memory>

#include "engine/core/Component.h"
#include "game/content/ContentText.h"
#include "game/content/IngredientItem.h"
#include "game/frame/INotificationObserver.h"
#include "game/gameplay/stations/CronometerBehaviour.h"
#include "game/gameplay/stations/IngredientPlateImage.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/stations/StationLockRule.h"
#include "game/gameplay/tutorial/EStepType.h"

namespace Brisolo::Gameplay {

class ObjectBehaviour : public engine::Component, public INotificationObserver {
    ENGINE_COMPONENT(ObjectBehaviour, engine::Component)
public:
    engine::Ref<InteractableObject> interactableObject;
    engine::Ref<CronometerBehaviour> cronometerBehaviour;
    engine::Ref<IngredientPlateImage> ingredientPlateImage;
    std::shared_ptr<Models::IngredientItem> slot;
    engine::Ref<engine::Animator> animator;
    bool isLocked = false;
    bool tutorialOverProcessStopCronometer = false;  // the burn notice of this run was sent
    bool tutorialProcessStopCronometer = false;      // the finish notice of this run was sent

    bool IsLocked() const { return isLocked; }
    const std::shared_ptr<Models::IngredientItem>& Slot() const { return slot; }

    void Start() override;
    void OnDestroy() override;

    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override;
    // Reads the station's content, computes the lock state and resets the station.
    virtual void OnStart() = 0;
    virtual void Lock();
    virtual void UnLock();
    virtual void SetLockedState() = 0;
    virtual void RemoveItem() = 0;
    // The station's action; the tap path passes no ingredient.
    virtual void Use(const Models::Text& ingredientId);

    // currentTime is the time left of totalTime.
    void UpdateCronometer(bool isOverProcess, float currentTime, float totalTime);
    void ShowCronometer(bool isOverprocess);
    void HideCronometer();
    // The level manager's station refresh.
    void UpdateBehavious();
    void SubscribeAction();

protected:
    // The inputs of the lock rule from the station record of this station's type, keyed by the
    // given upgradable (the record's own when absent).
    StationLockInputs LockInputs(const Models::Text& key = std::nullopt) const;
    // Locks or unlocks by the rule and answers whether the station is usable.
    bool ApplyLockRule(StationLockRule rule, const StationLockInputs& inputs);
    // A tutorial probe naming this station; the bus drops it while no tutorial runs.
    void PublishTutorialProbe(EStepType stepType) const;

private:
    InteractableObject& Interactable();
    void FindAnimator();
    bool TutorialStepNamesThis() const;
};

}  // namespace Brisolo::Gameplay
