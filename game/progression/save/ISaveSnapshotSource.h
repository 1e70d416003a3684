#pragma once
// Where the save service takes the profile from at every save (the player manager, which owns the
// sections in memory). Sections are copied into the save file as they are when the call returns.
#include <vector>

#include "game/progression/records/AudioConfig.h"
#include "game/progression/records/DailyBonusData.h"
#include "game/progression/records/GachaData.h"
#include "game/progression/records/GeneralMissionData.h"
#include "game/progression/records/MissionData.h"
#include "game/progression/records/PowerUpOvenData.h"
#include "game/progression/records/PowerUpPlayerData.h"
#include "game/progression/records/PlayerData.h"
#include "game/services/privacy/PrivacySettings.h"

namespace Brisolo::Managers {

class ISaveSnapshotSource {
public:
    virtual ~ISaveSnapshotSource() = default;

    // Taken as they are: null when the profile has none.
    virtual const PlayerData* SavedPlayerData() const = 0;
    virtual const PowerUpPlayerData* SavedPowerUpPlayerData() const = 0;
    virtual const std::vector<PowerUpOvenData>* SavedPowerUpOvensData() const = 0;
    virtual const std::vector<MissionData>* SavedMissionsData() const = 0;

    // Each first creates its section with new-game defaults when the profile has none.
    virtual GeneralMissionData& GetGeneralMissionData() = 0;
    virtual DailyBonusData& GetDailyBonusData() = 0;
    virtual AudioConfig& GetAudioConfig() = 0;
    virtual GachaData& GetGachaData() = 0;
    // Reads the answer from the stored settings again and keeps it as the section.
    virtual PrivacySettings GetPrivacyConfig() = 0;

protected:
    ISaveSnapshotSource() = default;
    ISaveSnapshotSource(const ISaveSnapshotSource&) = default;
    ISaveSnapshotSource& operator=(const ISaveSnapshotSource&) = default;
};

}  // namespace Brisolo::Managers
