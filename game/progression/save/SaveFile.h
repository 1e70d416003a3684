#pragma once
// The root record of the save file: every saved section of the profile. A section may be absent in
// memory (before the profile has one); the file writes an absent section as a new record.
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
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

struct SaveFile {
    std::optional<PlayerData> playerData;
    std::optional<PowerUpPlayerData> powerUpPlayerData;
    std::optional<std::vector<PowerUpOvenData>> powerUpOvenDatas;
    std::optional<std::vector<MissionData>> missionData;
    std::optional<GeneralMissionData> generalMissionData;
    std::optional<DailyBonusData> dailyBonusData;
    std::optional<AudioConfig> audioConfig;
    std::optional<GachaData> gachaData;
    std::optional<PrivacySettings> privacySettings = PrivacySettings{};
    engine::DateTime saveDate;  // the day of the last save; not written

    // The sections' hooks, each only when the section is there: the profile, the power-ups, every
    // oven in order, the general mission data, the daily bonus and the prize machine. Missions, sound
    // switches and the privacy answer have nothing to convert.
    void PrepareSaveData();
    void LoadSaveData();
};
ENGINE_JSON_RECORD(SaveFile, playerData, powerUpPlayerData, powerUpOvenDatas, missionData, generalMissionData,
                   dailyBonusData, audioConfig, gachaData, privacySettings)

}  // namespace Brisolo::Managers
