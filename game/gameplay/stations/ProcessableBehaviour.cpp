/*
 * Sees a station through from start to a finished, unburnt result. OnStart ties the attached
 * storage's lock to this station's upgradable, and AdvanceTimer waits for CountDownProcessing to
 * report the end before it places the item from CreateItem.
 */
#include "game/gameplay/stations/ProcessableBehaviour.h"

#include "game/gameplay/stations/StationClock.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(ProcessableBehaviour) {}

void ProcessableBehaviour::OnStart() {
    OverProcessableBehaviour::OnStart();
    if (hasStorage && itemStorageBehaviour) {
        itemStorageBehaviour->parentUpgradableId = stationsModel.upgradable.value_or("");
        itemStorageBehaviour->UpdateLockedState();
    }
}

void ProcessableBehaviour::AdvanceTimer() {
    if (stopTimer || StationTimersHeld() || !processing) return;
    if (!CountDownProcessing()) return;
    SetAnimation(animator.Get(), "ready_idle");
    if (hasStorage && itemStorageBehaviour && StorageHasRoom()) {
        PutItensOnStorage();
    } else {
        OccupyTable(CreateItem());
    }
    stopTimer = true;
    processing = false;
    SetAnimation(animator.Get(), "ready_idle");
    isItemOverProcessed = false;
    HideCronometer();
    PlayReadySound();
    // CreateItem is called a second time here, so the picture is loaded from an item of its own
    // and not from the one placed above.
    if (showImageOnProcess && spriteOnProcess && HasValidProcess()) spriteOnProcess->LoadImage(*CreateItem());
    PublishTutorialProbe(EStepType::WaitForInteractionFinish);
}

OverProcessableBehaviour::Item ProcessableBehaviour::CreateItem() {
    // The 1 is the count the result gets when the station holds no item; ProcessableSequence
    // passes 0.
    return MakeResult(false, 1);
}

}  // namespace Brisolo::Gameplay
