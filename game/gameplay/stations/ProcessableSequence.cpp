/*
 * Passes finished items on to a row of storages, so nothing waits on the station itself. OnStart
 * links the row to this station's upgradable, Use lets the cook in only while a storage is free,
 * and AdvanceTimer ends the phase by calling FillStorage, which clears the station for the next
 * item.
 */
#include "game/gameplay/stations/ProcessableSequence.h"

#include "game/gameplay/stations/StationClock.h"
#include "game/gameplay/stations/StorageRow.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(ProcessableSequence) {}

void ProcessableSequence::VisitFields(engine::FieldVisitor& visitor) {
    OverProcessableBehaviour::VisitFields(visitor);
    visitor.Field("storagesSequences", storagesSequences);
}

void ProcessableSequence::OnStart() {
    OverProcessableBehaviour::OnStart();
    AttachStorages(storagesSequences, stationsModel.upgradable);
}

void ProcessableSequence::SetLockedState() {
    const bool unlocked = ApplyLockRule(StationLockRule::TypeOnly, LockInputs());
    SetAnimation(animator.Get(), unlocked ? "idle" : "locked");
}

bool ProcessableSequence::HasStorageEmpty() const {
    return FirstFreeStorage(storagesSequences) != nullptr;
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
    // The result is created before RemoveItem and RemoveProcess run, because MakeResult works from
    // the current rule and the count of the held item.
    if (ItemStorageBehaviour* storage = FirstFreeStorage(storagesSequences))
        storage->OccupyObject(*CreateItem());
    RemoveItem();
    RemoveProcess(true);
}

OverProcessableBehaviour::Item ProcessableSequence::CreateItem() {
    return MakeResult(false, 0);
}

}  // namespace Brisolo::Gameplay
