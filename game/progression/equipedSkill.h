#pragma once
#include <cstdint>

namespace Brisolo::Managers {

// A power-up chosen for the next level; the numbers are those of PowerUpType.
enum class equipedSkill : std::int32_t { SuperSpeed = 0, Patience = 1, CoinRain = 2 };

const char* ToString(equipedSkill skill);

}  // namespace Brisolo::Managers
