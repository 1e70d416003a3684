#pragma once
#include <cstdint>

namespace Brisolo::Managers {

// The three power-ups; the numbers are saved.
enum class PowerUpType : std::int32_t { SuperSpeed = 0, Patience = 1, CoinRain = 2 };

}  // namespace Brisolo::Managers
