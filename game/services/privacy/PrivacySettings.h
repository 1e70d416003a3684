#pragma once
// The player's answer to the privacy question. Kept in the stored settings and copied into every
// save. A new record is "not answered, privacy accepted, tracking refused".
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"

namespace Brisolo::Managers {

struct PrivacySettings : ISaveData {
    bool hasAnswered = false;
    bool acceptedPrivacy = true;
    bool acceptedIDFA = false;  // ad tracking

    void PrepareSaveData() override {}
    void LoadSaveData() override {}
};
ENGINE_JSON_RECORD(PrivacySettings, hasAnswered, acceptedPrivacy, acceptedIDFA)

}  // namespace Brisolo::Managers
