/*
 * Carries cookingStartTime through the save as the text in tempTime, since the record's JSON lists
 * the text alone.
 */
#include "game/progression/records/PowerUpOvenData.h"

#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers {

void PowerUpOvenData::PrepareSaveData() {
    tempTime = JsonDateTime::ToText(cookingStartTime);
}

void PowerUpOvenData::LoadSaveData() {
    if (auto saved = JsonDateTime::FromText(tempTime)) cookingStartTime = *saved;
}

}  // namespace Brisolo::Managers
