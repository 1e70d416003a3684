#pragma once
// A timed station that never burns: the result goes into its attached storage when that has room,
// otherwise it lies on the station until the cook takes it.
#include "game/gameplay/stations/OverProcessableBehaviour.h"

namespace Brisolo::Gameplay {

class ProcessableBehaviour : public OverProcessableBehaviour {
    ENGINE_COMPONENT(ProcessableBehaviour, OverProcessableBehaviour)
public:
    void OnStart() override;
    void AdvanceTimer() override;
    Item CreateItem() override;
    void PlayStartProcessSound() override {}
    void PlayReadySound() override {}
};

}  // namespace Brisolo::Gameplay
