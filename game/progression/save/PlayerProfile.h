#pragma once
// The player's saved sections in memory and their one mapping onto the save file: a snapshot for
// the next save and the restore of a loaded file. The player manager is the game's profile; the
// save tests use this same class.
#include "game/progression/save/SaveFile.h"

namespace Brisolo::Managers {

class PlayerProfile : public ProfileSections {
public:
    // Each created with new-game defaults when missing; not saved.
    GeneralMissionData& GetGeneralMissionData();
    DailyBonusData& GetDailyBonusData();
    AudioConfig& GetAudioConfig();
    GachaData& GetGachaData();
    StorePurchaseData& GetStorePurchaseData();
    // Read from the stored settings on every call and kept as the section.
    PrivacySettings GetPrivacyConfig();

    // What the next save writes: the sections as they are, those the file always holds created
    // first and the privacy answer read again. The save date is the save service's.
    SaveFile TakeSnapshot();
    // Every section of a loaded file.
    void Restore(const SaveFile& file);
};

}  // namespace Brisolo::Managers
