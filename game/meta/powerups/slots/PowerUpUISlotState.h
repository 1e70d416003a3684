#pragma once
#include <cstdint>

namespace Brisolo::UI {

// How a pre-level power-up slot looks.
enum class PowerUpUISlotState : std::int32_t { Available = 0, Locked = 1, Selected = 2, Unavailable = 3 };

const char* ToString(PowerUpUISlotState state);

}  // namespace Brisolo::UI
