/*
 * Tells whether the prize set is used up and converts its reset time to and from saved text.
 */
#include "game/progression/records/GachaData.h"

#include <algorithm>

#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers {

bool GachaData::AllPrizesCollected() const {
    return std::all_of(currentPrizes.begin(), currentPrizes.end(),
                       [](const GachaPrizeSavedInfo& prize) { return prize.collected; });
}

void GachaData::PrepareSaveData() {
    tempTime = JsonDateTime::ToText(resetTime);
}

void GachaData::LoadSaveData() {
    // A fallback, so an unreadable text starts a full new wait.
    resetTime = JsonDateTime::FromText(tempTime).value_or(SaveClock().Now().AddHours(DefaultResetHours));
}

}  // namespace Brisolo::Managers
