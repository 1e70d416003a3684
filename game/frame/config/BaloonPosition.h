#pragma once
// The corner of a map building at which its speech balloon is placed.
#include <cstdint>

namespace Brisolo {

enum class BaloonPosition : std::int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace Brisolo
