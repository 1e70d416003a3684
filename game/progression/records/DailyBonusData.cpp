/*
 * Converts the bonus date to text for saving and back after loading, since only the text is
 * stored.
 */
#include "game/progression/records/DailyBonusData.h"

#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers {

void DailyBonusData::PrepareSaveData() {
    tempTime = JsonDateTime::ToText(lastBonusDate);
}

void DailyBonusData::LoadSaveData() {
    if (auto saved = JsonDateTime::FromText(tempTime)) lastBonusDate = *saved;
}

}  // namespace Brisolo::Managers
