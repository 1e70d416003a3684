#pragma once
// What an opener hands the reward popup to show one prize it credits itself (the daily bonus's fifth
// day): the picture, the amount, the title key and the kind of the closing collect effect.
#include <cstdint>
#include <string>

#include "game/content/RewardType.h"

namespace Brisolo::UI {

struct CustomPrizeRequest {
    static constexpr const char* kPopup = "MissionBigPrizeViewController";

    std::string atlas;
    std::string imageName;
    std::int32_t amount = 0;
    std::string titleKey;
    RewardType rewardType = RewardType::SC;
};

}  // namespace Brisolo::UI
