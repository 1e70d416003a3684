#pragma once
#include <cstdint>

namespace Brisolo::UI {

// The player's currencies, as prices and offers name them; the numbers are authored.
enum class Currency : std::int32_t { SC = 0, HC = 1, Energy = 2 };

}  // namespace Brisolo::UI
