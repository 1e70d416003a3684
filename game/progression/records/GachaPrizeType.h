#pragma once
#include <cstdint>

namespace Brisolo::Managers {

// Kinds of prize-machine prizes; the numbers are saved.
enum class GachaPrizeType : std::int32_t {
    Energy = 0,
    SC = 1,
    HC = 2,
    PowerUp = 3,
    Decoration = 4,
    Ingredient = 5,
    Station = 6,
    Restaurant = 7,
    Tier4_Mix = 8,
    Tier5_Mix = 9,
};

}  // namespace Brisolo::Managers
