#include "game/gameplay/stations/ProcessableSequence.h"

#include "game/gameplay/stations/StationClock.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(ProcessableSequence) {}

void ProcessableSequence::VisitFields(engine::FieldVisitor& visitor) {
    OverProcessableBehaviour::VisitFields(visitor);
    visitor.Field("storagesSequences", storagesSequences);
}

void ProcessableSequence::OnStart() {
    OverProcessableBehaviour::OnStart();
    for (const auto& storage : storagesSequences) {
        if (!storage) continue;
        storage->parentUpgradableId = stationsModel.upgradable.value_or("");
        storage->UpdateLockedState();
    }
}

void ProcessableSequence::SetLockedState() {
    const bool unlocked = ApplyLockRule(StationLockRule::TypeOnly, LockInputs());
    SetAnimation(animator.Get(), unlocked ? "idle" : "locked");
}

bool ProcessableSequence::HasStorageEmpty() const {
    for (const auto& storage : storagesSequences) {
        if (storage && !storage->IsObjectOccupied()) return true;
    }
    return false;
}

void ProcessableSequence::Use(const Models::Text& ingredientId) {
    if (HasStorageEmpty()) OverProcessableBehaviour::Use(ingredientId);
}

void ProcessableSequence::AdvanceTimer() {
    if (stopTimer || StationTimersHeld() || !processing) return;
    if (!CountDownProcessing()) return;
    stopTimer = true;
    processing = false;
    isItemOverProcessed = false;
    FillStorage();
    HideCronometer();
    if (showImageOnProcess) RemoveProcessImage();
}

void ProcessableSequence::FillStorage() {
    Item item = CreateItem();
    for (const auto& storage : storagesSequences) {
        if (storage && !storage->IsObjectOccupied()) {
            storage->OccupyObject(*item);
            break;
        }
    }
    RemoveItem();
    RemoveProcess(true);
}

OverProcessableBehaviour::Item ProcessableSequence::CreateItem() {
    return MakeResult(false, 0);
}

}  // namespace Brisolo::Gameplay
