#pragma once
// The prize machine's current set: its prizes, the reveal order, the pulls made and when the set
// expires (twelve hours from its creation in a new record; the profile fills the rest).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"
#include "game/frame/save/SaveClock.h"
#include "game/progression/records/GachaPrizeSavedInfo.h"

namespace Brisolo::Managers {

struct GachaData : ISaveData {
    static constexpr int DefaultResetHours = 12;

    bool showedNewAvailablePrizes = false;
    std::int32_t currentPrizeIndex = 0;      // pulls made in this set
    std::vector<std::int32_t> drawSequence;  // pull k reveals currentPrizes[drawSequence[k]]
    std::vector<GachaPrizeSavedInfo> currentPrizes;
    std::int32_t resetFrequenceInHours = 0;
    engine::DateTime resetTime = SaveClock().Now().AddHours(DefaultResetHours);  // not saved
    std::optional<std::string> tempTime;                                         // saved form of resetTime

    // True when no prize of the set is still to be revealed (so also for an empty set).
    bool AllPrizesCollected() const;

    void PrepareSaveData() override;
    // The reset time from its text, or twelve hours from now when there is no readable text.
    void LoadSaveData() override;
};
ENGINE_JSON_RECORD(GachaData, showedNewAvailablePrizes, currentPrizeIndex, drawSequence, currentPrizes,
                   resetFrequenceInHours, tempTime)

}  // namespace Brisolo::Managers
