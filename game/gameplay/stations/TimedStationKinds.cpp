/*
 * Gives each timed station kind its registration and its two sounds. The timing and the placing of
 * results stay in the base classes, which reach these methods through virtual calls.
 */
#include "game/gameplay/stations/TimedStationKinds.h"

#include "game/gameplay/stations/StationClock.h"

// Each kind names its insert and ready sounds.
#define BRISOLO_STATION_SOUNDS(Type, insertSound, readySound) \
    ENGINE_REGISTER_COMPONENT(Type) {}                        \
    void Type::PlayStartProcessSound() {                      \
        PlayStationSound(insertSound);                        \
    }                                                         \
    void Type::PlayReadySound() {                             \
        PlayStationSound(readySound);                         \
    }

namespace Brisolo::Gameplay {

// Each line defines both sound overrides, so its class must declare both in the header. An oven,
// for example, passes "kSFXOvenInsert" to PlayStationSound when its start sound is asked for.
BRISOLO_STATION_SOUNDS(OvenBehaviour, "kSFXOvenInsert", "kSFXOvenReady")
BRISOLO_STATION_SOUNDS(HotPlateBehaviour, "kSFXHotPlateInsert", "kSFXHotPlateReady")
BRISOLO_STATION_SOUNDS(CuttingBoardBehaviour, "kSFXCutInsert", "kSFXCutReady")
BRISOLO_STATION_SOUNDS(FillerBehaviour, "kSFXFillerInsert", "kSFXFillerReady")
BRISOLO_STATION_SOUNDS(RollBehaviour, "kSFXRollInsert", "kSFXRollReady")
BRISOLO_STATION_SOUNDS(MixerStationBehaviour, "kSFXMixerInsert", "kSFXMixerReady")

}  // namespace Brisolo::Gameplay
