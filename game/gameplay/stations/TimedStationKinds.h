#pragma once
// The timed stations that differ only by their sounds: ovens and hot plates burn what waits on
// them, cutting boards, fillers and rolls do not, and the mixer station feeds a row of storages.
#include "game/gameplay/stations/OverProcessableBehaviour.h"
#include "game/gameplay/stations/ProcessableBehaviour.h"
#include "game/gameplay/stations/ProcessableSequence.h"

namespace Brisolo::Gameplay {

class OvenBehaviour : public OverProcessableBehaviour {
    ENGINE_COMPONENT(OvenBehaviour, OverProcessableBehaviour)
public:
    void PlayStartProcessSound() override;
    void PlayReadySound() override;
};

class HotPlateBehaviour : public OverProcessableBehaviour {
    ENGINE_COMPONENT(HotPlateBehaviour, OverProcessableBehaviour)
public:
    void PlayStartProcessSound() override;
    void PlayReadySound() override;
};

class CuttingBoardBehaviour : public ProcessableBehaviour {
    ENGINE_COMPONENT(CuttingBoardBehaviour, ProcessableBehaviour)
public:
    void PlayStartProcessSound() override;
    void PlayReadySound() override;
};

class FillerBehaviour : public ProcessableBehaviour {
    ENGINE_COMPONENT(FillerBehaviour, ProcessableBehaviour)
public:
    void PlayStartProcessSound() override;
    void PlayReadySound() override;
};

class RollBehaviour : public ProcessableBehaviour {
    ENGINE_COMPONENT(RollBehaviour, ProcessableBehaviour)
public:
    void PlayStartProcessSound() override;
    void PlayReadySound() override;
};

// Its ready sound never plays: a sequence announces nothing when it finishes.
class MixerStationBehaviour : public ProcessableSequence {
    ENGINE_COMPONENT(MixerStationBehaviour, ProcessableSequence)
public:
    void PlayStartProcessSound() override;
    void PlayReadySound() override;
};

}  // namespace Brisolo::Gameplay
