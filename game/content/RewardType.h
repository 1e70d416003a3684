#pragma once
// The kinds of one reward entry (level bar, mystery box, reward screen).
#include <cstdint>

namespace Brisolo {

enum class RewardType : std::int32_t {
    SC = 0,  // coins
    HC = 1,  // gems
    SuperSpeedPowerUp = 2,
    CoinRainPowerUp = 3,
    PatiencePowerUp = 4,
    RandomPowerUp = 5,
};

}  // namespace Brisolo
