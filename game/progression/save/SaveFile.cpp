#include "game/progression/save/SaveFile.h"

namespace Brisolo::Managers {
namespace {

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

}  // namespace Brisolo::Managers
