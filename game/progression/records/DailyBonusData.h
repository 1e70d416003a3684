#pragma once
// The daily bonus calendar: the current day and when its reward became claimable (today's midnight
// in a new record, so day 1 is claimable at once).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"
#include "game/frame/save/SaveClock.h"

namespace Brisolo::Managers {

struct DailyBonusData : ISaveData {
    bool receivedTodayBonus = false;
    std::int32_t lastBonusIndex = 0;                       // 0 to 4
    engine::DateTime lastBonusDate = SaveClock().Today();  // not saved
    std::optional<std::string> tempTime;                   // saved form of lastBonusDate

    void PrepareSaveData() override;
    // The date from its text; a missing or unreadable text leaves the date as it is.
    void LoadSaveData() override;
};
ENGINE_JSON_RECORD(DailyBonusData, receivedTodayBonus, lastBonusIndex, tempTime)

}  // namespace Brisolo::Managers
