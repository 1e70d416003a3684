#pragma once
// A timed station that turns one tray item into its result and puts the result into the first free
// storage of its row; it takes nothing while the row is full. Unlike the other stations its timer
// is not held by the level's pause: it stands still only while no frame time passes.
#include "game/gameplay/stations/ProcessableSequence.h"

namespace Brisolo::Gameplay {

class ChangeItemProcessableBehaviour : public ProcessableSequence {
    ENGINE_COMPONENT(ChangeItemProcessableBehaviour, ProcessableSequence)
public:
    void SetLockedState() override;
    void AdvanceTimer() override;
};

}  // namespace Brisolo::Gameplay
