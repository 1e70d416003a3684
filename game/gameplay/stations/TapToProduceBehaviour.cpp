/*
 * Turns a tap into an item without taking anything from a tray. The first tap puts a fresh item
 * into slot and starts the timer, AdvanceTimer ends the phase and lets AddItem show the result,
 * and a later tap hands a copy to the cook. The slot doubles as the process state, since
 * HasValidProcess only tests it for null.
 */
#include "game/gameplay/stations/TapToProduceBehaviour.h"

#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TapToProduceBehaviour) {}

void TapToProduceBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    OverProcessableBehaviour::VisitFields(visitor);
    visitor.Field("MultiItemStorageBehaviour", multiItemStorageBehaviour);
}

void TapToProduceBehaviour::SetLockedState() {
    if (ApplyLockRule(StationLockRule::TypeOrSlots, LockInputs())) {
        SetAnimation(animator.Get(), "idle");
    } else {
        stopTimer = true;
        SetAnimation(animator.Get(), "locked");
    }
}

void TapToProduceBehaviour::Use(const Models::Text&) {
    if (processing) return;
    if (!HasValidProcess()) {
        // From here on HasValidProcess is true, so the next tap after the timer hands the item
        // over and does not start another one.
        slot = CreateItem();
        Process();
        return;
    }
    for (const auto& tray : CookTrays()) {
        // Only an empty tray will do; when there is none, the tap changes nothing and the item
        // goes on waiting.
        if (!tray || !tray->IsEmpty()) continue;
        tray->InsertItem(slot->Clone());
        RemoveProcess(true);
        return;
    }
}

void TapToProduceBehaviour::AdvanceTimer() {
    if (!FinishProcessing()) return;
    AddItem();
    SetAnimation(animator.Get(), "idle");
}

void TapToProduceBehaviour::AddItem() {
    Item item = CreateItem();
    OccupyObject(*item);
    ShowOnPlate(*item);
    // With slotsUnlocked at 3 the storage is passed a count of 3; at 0 it is left alone.
    if (upgradableLevelInfo.slotsUnlocked > 0 && multiItemStorageBehaviour)
        multiItemStorageBehaviour->OccupyObjectMultiple(*item, upgradableLevelInfo.slotsUnlocked);
}

OverProcessableBehaviour::Item TapToProduceBehaviour::CreateItem() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    Item item = restaurants ? restaurants->GetIngredientItem(stationsModel.ingredientId)
                            : std::make_shared<Models::IngredientItem>();
    // Status, count and burnt flag are set here whatever the item came with, so a produced item
    // starts out unprocessed and unburnt.
    item->ingredientStatus = stationsModel.ingredientStatus;
    item->processCount = 0;
    item->itemOverProcessed = false;
    return item;
}

}  // namespace Brisolo::Gameplay
