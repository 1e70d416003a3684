/*
 * Converts the missions' reset time to text for saving and back after loading; only the text is
 * stored.
 */
#include "game/progression/records/GeneralMissionData.h"

#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers {

void GeneralMissionData::PrepareSaveData() {
    tempTime = JsonDateTime::ToText(resetTime);
}

void GeneralMissionData::LoadSaveData() {
    if (auto saved = JsonDateTime::FromText(tempTime)) resetTime = *saved;
}

}  // namespace Brisolo::Managers
