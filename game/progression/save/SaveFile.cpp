/*
 * Runs the sections' conversion hooks and lets the streamed JSON code treat a SaveFile as its
 * ProfileSections base, which leaves saveDate out of the file.
 */
#include "game/progression/save/SaveFile.h"

#include "engine/storage/JsonStreamReader.h"

namespace Brisolo::Managers {
namespace {

// One list serves both saving and loading, so a section converted on the way out is also converted
// back.
template <class Hook>
void ForEachConvertedSection(SaveFile& file, Hook hook) {
    if (file.playerData) hook(*file.playerData);
    if (file.powerUpPlayerData) hook(*file.powerUpPlayerData);
    if (file.powerUpOvenDatas)
        for (PowerUpOvenData& oven : *file.powerUpOvenDatas) hook(oven);
    if (file.generalMissionData) hook(*file.generalMissionData);
    if (file.dailyBonusData) hook(*file.dailyBonusData);
    if (file.gachaData) hook(*file.gachaData);
}

}  // namespace

void SaveFile::PrepareSaveData() {
    ForEachConvertedSection(*this, [](ISaveData& section) { section.PrepareSaveData(); });
}

void SaveFile::LoadSaveData() {
    ForEachConvertedSection(*this, [](ISaveData& section) { section.LoadSaveData(); });
}

void engine_json_write(engine::JsonWriter& writer, const SaveFile& file) {
    // The cast picks the overload for the base; without it this function would call itself
    // endlessly.
    engine_json_write(writer, static_cast<const ProfileSections&>(file));
}

engine::JsonTarget engine_json_member(SaveFile& file, std::string_view key) {
    return engine_json_member(static_cast<ProfileSections&>(file), key);
}

}  // namespace Brisolo::Managers
