/*
 * Holds one save record by value and hands out its sections. The const getters return null for an
 * absent section and leave the record alone. The others create a default section when there is
 * none, so merely asking for one can change which sections the record holds.
 */
#pragma once
// A whole save record as the profile a save takes its sections from (the profile tool's source).
#include "game/frame/save/ISaveSnapshotSource.h"
#include "game/frame/save/SaveFile.h"

namespace Brisolo::Managers {

class SaveFileSnapshot final : public ISaveSnapshotSource {
public:
    explicit SaveFileSnapshot(SaveFile saved) : file(std::move(saved)) {}

    SaveFile file;

    const PlayerData* SavedPlayerData() const override { return Pointer(file.playerData); }
    const PowerUpPlayerData* SavedPowerUpPlayerData() const override {
        return Pointer(file.powerUpPlayerData);
    }
    const std::vector<PowerUpOvenData>* SavedPowerUpOvensData() const override {
        return Pointer(file.powerUpOvenDatas);
    }
    const std::vector<MissionData>* SavedMissionsData() const override { return Pointer(file.missionData); }
    GeneralMissionData& GetGeneralMissionData() override { return Ensure(file.generalMissionData); }
    DailyBonusData& GetDailyBonusData() override { return Ensure(file.dailyBonusData); }
    AudioConfig& GetAudioConfig() override { return Ensure(file.audioConfig); }
    GachaData& GetGachaData() override { return Ensure(file.gachaData); }
    // Returned by value, so edits to the result do not reach the record, though an absent section
    // is still created there.
    PrivacySettings GetPrivacyConfig() override { return Ensure(file.privacySettings); }

private:
    template <class T>
    static const T* Pointer(const std::optional<T>& section) {
        // The pointer looks into the record itself and must not outlive the snapshot or a reset of
        // that section.
        return section ? &*section : nullptr;
    }
    template <class T>
    static T& Ensure(std::optional<T>& section) {
        // Filled only while empty, so a later call finds the same object with its edits.
        if (!section) section.emplace();
        return *section;
    }
};

}  // namespace Brisolo::Managers
