/*
 * Converts one item on the cook's tray into its process result within a single Use call, with no
 * timer. OnStart loads the station's content by object type, and Use relies on the process model
 * taken there to find a rule. The inherited slot holds the input just long enough for ProcessItem
 * to read its count, and is emptied before Use returns.
 */
#include "game/gameplay/stations/InstantProcessableBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(InstantProcessableBehavior) {}

void InstantProcessableBehavior::OnStart() {
    RemoveItem();
    if (const auto* restaurants = Managers::RestaurantManager::GetInstance()) {
        const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
        stationsModel = restaurants->GetStationsByType(type);
        upgradableLevelInfo = restaurants->GetUpgradableInfoByCurrentLevel(stationsModel.upgradable);
        processModel = restaurants->GetProcessByName(stationsModel.process);
    }
    SetLockedState();
}

void InstantProcessableBehavior::SetLockedState() {
    const bool unlocked = ApplyLockRule(StationLockRule::TypeOrSlots, LockInputs());
    if (animator) animator->SetTrigger(unlocked ? "idle" : "locked");
}

void InstantProcessableBehavior::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    Character* cook = Character::GetInstance();
    if (!cook) return;
    // The first tray whose item has a valid, allowed rule is converted and ends the loop, so one
    // use converts at most one tray.
    for (const auto& tray : cook->GetAllTrays()) {
        if (!tray || !tray->CanGiveTray()) continue;
        const Models::IngredientItem& item = *tray->GetTrayContent();
        const Models::ProcessRequirementsModel rule = AllowedRuleFor(processModel, item);
        if (!rule.IsValid()) continue;
        currentProcess = rule;
        // The input is cloned into slot before the tray is cleared: item refers to the tray's
        // content, and ProcessItem still needs its processCount.
        OccupyObject(item);
        tray->ClearTray();
        tray->InsertItem(ProcessItem());
        cook->TryMergeTrays();
        RemoveItem();
        PlayStationSound("kSFXItemGet");
        engine::Log::Debug("Interaction Finished: <color=yellow>{}</color>",
                           interactableObject ? interactableObject->ObjectType() : std::string());
        PublishTutorialProbe(EStepType::WaitForInteractionFinish);
        return;
    }
}

std::shared_ptr<Models::IngredientItem> InstantProcessableBehavior::ProcessItem() const {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    auto item = restaurants ? restaurants->GetIngredientItem(currentProcess.processResult.ingredientId)
                            : std::make_shared<Models::IngredientItem>();
    item->ingredientStatus = currentProcess.processResult.ingredientStatus;
    item->itemOverProcessed = false;
    // Counts one more step than the input: 2 becomes 3, and an empty slot gives 1.
    item->processCount = (slot ? slot->processCount : 0) + 1;
    return item;
}

}  // namespace Brisolo::Gameplay
