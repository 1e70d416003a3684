#pragma once
// The save file's schema: the profile's sections and the file's root record.
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
#include "game/progression/records/AudioConfig.h"
#include "game/progression/records/DailyBonusData.h"
#include "game/progression/records/GachaData.h"
#include "game/progression/records/GeneralMissionData.h"
#include "game/progression/records/MissionData.h"
#include "game/progression/records/PlayerData.h"
#include "game/progression/records/PowerUpOvenData.h"
#include "game/progression/records/PowerUpPlayerData.h"
#include "game/progression/records/StorePurchaseData.h"
#include "game/services/privacy/PrivacySettings.h"

namespace Brisolo::Managers {

// The saved sections, in the file's order and under the file's keys: the one list of them. The
// profile in memory (`PlayerProfile`) and the file (`SaveFile`) are both made of it.
struct ProfileSections {
    std::optional<PlayerData> playerData;
    std::optional<PowerUpPlayerData> powerUpPlayerData;
    std::optional<std::vector<PowerUpOvenData>> powerUpOvenDatas;
    std::optional<std::vector<MissionData>> missionData;
    std::optional<GeneralMissionData> generalMissionData;
    std::optional<DailyBonusData> dailyBonusData;
    std::optional<AudioConfig> audioConfig;
    std::optional<GachaData> gachaData;
    std::optional<PrivacySettings> privacySettings = PrivacySettings{};
    std::optional<StorePurchaseData> storePurchaseData;
};
ENGINE_JSON_RECORD(ProfileSections, playerData, powerUpPlayerData, powerUpOvenDatas, missionData,
                   generalMissionData, dailyBonusData, audioConfig, gachaData, privacySettings,
                   storePurchaseData)

// The root record of the save file. A section may be absent in memory (before the profile has one);
// the file writes an absent section as a new record.
struct SaveFile : ProfileSections {
    engine::DateTime saveDate;  // the day of the last save; not written

    // The sections' hooks, each only when the section is there: the profile, the power-ups, every
    // oven in order, the general mission data, the daily bonus and the prize machine. Missions, sound
    // switches and the privacy answer have nothing to convert.
    void PrepareSaveData();
    void LoadSaveData();
};

inline void to_json(::engine::Json& json, const SaveFile& file) {
    to_json(json, static_cast<const ProfileSections&>(file));
}
inline void from_json(const ::engine::Json& json, SaveFile& file) {
    from_json(json, static_cast<ProfileSections&>(file));
}
// The streamed writer and reader see the file as its sections, like the tree ones above.
void engine_json_write(::engine::JsonWriter& writer, const SaveFile& file);
::engine::JsonTarget engine_json_member(SaveFile& file, std::string_view key);

}  // namespace Brisolo::Managers
