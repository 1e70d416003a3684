#pragma once
// The daily bonus's tuning: the five days' rewards, when a missed day breaks the streak and whether
// the calendar starts again after day 5.
#include <cstdint>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/frame/widgets/CurrencyImagePathConfig.h"

namespace Brisolo {

struct DailyBonusReward {
    std::int32_t quantity = 0;
    Currencies type = Currencies::ICON_SC;
};
ENGINE_JSON_RECORD(DailyBonusReward, quantity, type)

struct DailyBonusConfig {
    std::int32_t amountDaysAfterBrokenStreakToNotify = 2;
    bool continueAfterReturn = false;
    bool loopAfterFinish = true;
    bool showDaily = true;
    std::vector<DailyBonusReward> rewards;  // day 1 to day 5
};
ENGINE_JSON_RECORD(DailyBonusConfig, amountDaysAfterBrokenStreakToNotify, continueAfterReturn,
                   loopAfterFinish, showDaily, rewards)

}  // namespace Brisolo
