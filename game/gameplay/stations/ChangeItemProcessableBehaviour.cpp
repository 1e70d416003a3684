#include "game/gameplay/stations/ChangeItemProcessableBehaviour.h"

#include "game/gameplay/stations/StationClock.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(ChangeItemProcessableBehaviour) {}

void ChangeItemProcessableBehaviour::SetLockedState() {
    // Its own type and enough slots, not the type alone as for other storage-fed stations.
    OverProcessableBehaviour::SetLockedState();
}

void ChangeItemProcessableBehaviour::AdvanceTimer() {
    if (!FinishProcessing(false)) return;
    FillStorage();
    PlayStationSound("kSFXFillerReady");
    PublishTutorialProbe(EStepType::WaitForInteractionFinish);
}

}  // namespace Brisolo::Gameplay
