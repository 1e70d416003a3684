#pragma once
// The missions' shared state: pop-up flags, the mystery box and the next reset (next local midnight
// in a new record).
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"
#include "game/frame/save/SaveClock.h"

namespace Brisolo::Managers {

struct GeneralMissionData : ISaveData {
    bool newDailyMissionsPopupShowed = false;
    bool dailyBonusPopupShowed = false;
    bool bigPrizeCollected = false;
    engine::DateTime resetTime = SaveClock().Today().AddHours(24);  // not saved
    std::optional<std::string> tempTime;                            // saved form of resetTime

    void PrepareSaveData() override;
    // The reset time from its text; a missing or unreadable text leaves the time as it is.
    void LoadSaveData() override;
};
ENGINE_JSON_RECORD(GeneralMissionData, newDailyMissionsPopupShowed, dailyBonusPopupShowed, bigPrizeCollected,
                   tempTime)

}  // namespace Brisolo::Managers
