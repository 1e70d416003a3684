#pragma once
#include <cstdint>

namespace Brisolo::UI {

// A day box's look: claimed or past, claimable now, not yet.
enum class DailyBonusBoxStatus : std::int32_t { Yesterday = 0, Today = 1, Tomorrow = 2 };

}  // namespace Brisolo::UI
