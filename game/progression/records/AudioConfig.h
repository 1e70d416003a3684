#pragma once
// The profile's sound switches, all on in a new profile. Saved as they are.
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"

namespace Brisolo::Managers {

struct AudioConfig : ISaveData {
    bool sfxEnabled = true;
    bool alertsEnabled = true;  // local notifications
    bool bgmEnabled = true;     // music

    void PrepareSaveData() override {}
    void LoadSaveData() override {}
};
ENGINE_JSON_RECORD(AudioConfig, sfxEnabled, alertsEnabled, bgmEnabled)

}  // namespace Brisolo::Managers
