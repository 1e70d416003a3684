#pragma once
// Sound groups and playback by sound id. Filled in by the audio subsystem; until then every call is
// logged and plays nothing.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo::Managers {

class AudioManager : public SingletonInstance<AudioManager> {
    ENGINE_COMPONENT(AudioManager, engine::Component)
public:
    void PlaySound(const std::string& audioId, bool isBGM);
    void PlaySound(const std::string& audioId);
    void PlayBGMSound();
    void PlayMapBGMSound();
    void StopBGM();
    void SetAudioStateForAd(bool state);

    bool GeneralAudioLoaded() const { return generalAudioLoaded; }
    // Loads the general sound group (once per run) and releases the scene switch's hold.
    engine::Routine LoadGeneralAudioReferences();
    // Loads the current restaurant's sound group.
    engine::Routine LoadAudioReferences();

protected:
    bool generalAudioLoaded = false;
};

}  // namespace Brisolo::Managers
