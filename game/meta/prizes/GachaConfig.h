#pragma once
// The prize machine's tuning: the stars that unlock it, the description texts, the price of each
// pull by pull number and the draw weight of each tier.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/frame/widgets/CurrencyImagePathConfig.h"

namespace Brisolo {

struct GachaPrice {
    Currencies type = Currencies::ICON_HC;
    std::int32_t amount = 0;  // below 1: free
    bool canBuyWithADVideo = false;
};
ENGINE_JSON_RECORD(GachaPrice, type, amount, canBuyWithADVideo)

struct GachaConfig {
    std::int32_t gachaUnlockLevel = 0;
    std::int32_t resetTimeInHours = 12;  // unused: a set lasts its record's reset frequency
    std::string freeRewardLocalizationText;
    std::string videoRewardLocalizationText;
    std::string paidRewardLocalizationText;
    std::string noMoreRewardLocalizationText;
    std::vector<GachaPrice> rewards;          // by pull number
    std::vector<std::int32_t> probabilities;  // draw weight by tier index
};
ENGINE_JSON_RECORD(GachaConfig, gachaUnlockLevel, resetTimeInHours, freeRewardLocalizationText,
                   videoRewardLocalizationText, paidRewardLocalizationText, noMoreRewardLocalizationText,
                   rewards, probabilities)

}  // namespace Brisolo
