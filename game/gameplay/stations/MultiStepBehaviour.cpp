/*
 * Runs two timed steps on one station and holds the intermediate between them. Use picks the
 * action from the state: nothing while the timer runs, the hand-over once processFinished is set,
 * the second step when an item is held, otherwise the first. The base timer does the counting, and
 * AdvanceTimer reads processFinished to tell which step has just ended. The first step's rule
 * stays in currentProcess through the second, while the final product is kept in result.
 */
#include "game/gameplay/stations/MultiStepBehaviour.h"

#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(MultiStepBehaviour) {}

void MultiStepBehaviour::Use(const Models::Text&) {
    if (processing) return;
    const Trays trays = CookTrays();
    if (processFinished) {
        HandOverFinal(trays);
    } else if (IsOccupedObject()) {
        StartSecondStep(trays);
    } else {
        StartFirstStep(trays);
    }
}

bool MultiStepBehaviour::HandOverFinal(const Trays& trays) {
    for (const auto& tray : trays) {
        if (!tray) continue;
        const bool joins = tray->IsNotEmpty() && tray->CanBecomeOrder(*CreateItem());
        if (!joins && !tray->IsEmpty()) continue;
        // The item is built while slot still exists, because CreateItem reads its processCount and
        // RemoveItem drops it.
        tray->InsertItem(CreateItem());
        PlayStationSound("kSFXItemGet");
        processFinished = false;
        RemoveItem();
        RemoveProcess(true);
        return true;
    }
    return false;
}

// Two lookups decide the match: the held result plus the tray item must give a joining rule, and
// the process that rule names must in turn have a finishing rule for the held result. A tray
// failing either is passed over with its content untouched.
void MultiStepBehaviour::StartSecondStep(const Trays& trays) {
    const Models::ProcessResultsModel& held = currentProcess.processResult;
    for (const auto& tray : trays) {
        if (!tray || !tray->CanGiveTray()) continue;
        const Models::IngredientItem& item = *tray->GetTrayContent();
        const Models::ProcessRequirementsModel joining = processModel.GetProcessRequirementToNextIngredient(
            held.ingredientId, held.ingredientStatus, item.ingredientsModel.ingredientId,
            item.ingredientStatus);
        if (!joining.IsValid() || !ProcessAllowedFor(item, joining.processId)) continue;
        const Models::ProcessRequirementsModel finishing = processModel.GetProcessRequirement(
            held.ingredientId, held.ingredientStatus, joining.processResult.processId);
        if (!finishing.IsValid()) continue;
        // Set at the start of the step, not its end; processing keeps Use from handing the result
        // out early.
        processFinished = true;
        result = finishing.processResult;
        Process();
        if (animator) animator->SetTrigger("step1-using");
        RemoveProcessImage();
        tray->ClearTray();  // the added item is used up
        return;
    }
}

void MultiStepBehaviour::StartFirstStep(const Trays& trays) {
    for (const auto& tray : trays) {
        if (!tray || !tray->CanGiveTray()) continue;
        const Models::IngredientItem& item = *tray->GetTrayContent();
        const Models::ProcessRequirementsModel rule =
            processModel.GetFirstStepProcessRequirementForMultiStepStations(
                item.ingredientsModel.ingredientId, item.ingredientStatus);
        if (!rule.IsValid() || !ProcessAllowedFor(item, rule.processId)) continue;
        processFinished = false;
        currentProcess = rule;
        // Cloned before ClearTray, as item refers to the tray's own content.
        slot = item.Clone();
        tray->ClearTray();
        Process();
        RemoveProcessImage();
        return;
    }
}

void MultiStepBehaviour::AdvanceTimer() {
    if (!FinishProcessing()) return;
    if (processFinished) {
        SetAnimation(animator.Get(), "idle");
        ShowInProcess(*CreateItem());
        PublishTutorialProbe(EStepType::WaitForInteractionFinish);
        return;
    }
    SetAnimation(animator.Get(), "step1-idle");
    if (!slot) return;
    // A copy, so the status set for the picture does not reach the held slot.
    Models::IngredientItem input = *slot;
    input.ingredientStatus = currentProcess.ingredientStatus;
    ShowInProcess(input);
}

void MultiStepBehaviour::ResetValues() {
    // A refresh during the second step must not leave a final result to hand out.
    processFinished = false;
    result = {};
    OverProcessableBehaviour::ResetValues();
}

void MultiStepBehaviour::ShowInProcess(const Models::IngredientItem& item) {
    if (showImageOnProcess && spriteOnProcess) spriteOnProcess->LoadImage(item);
}

OverProcessableBehaviour::Item MultiStepBehaviour::CreateItem() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    Item item = restaurants ? restaurants->GetIngredientItem(result.ingredientId)
                            : std::make_shared<Models::IngredientItem>();
    item->ingredientStatus = result.ingredientStatus;
    item->itemOverProcessed = false;
    // Process has already counted each step on slot: one that starts at 0 stands at 2 after both,
    // so the final result carries 3.
    item->processCount = slot ? slot->processCount + 1 : 2;
    return item;
}

}  // namespace Brisolo::Gameplay
