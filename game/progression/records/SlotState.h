#pragma once
#include <cstdint>

namespace Brisolo::Managers {

// The saved state of a pre-level power-up slot.
enum class SlotState : std::int32_t { Available = 0, Purchasable = 1 };

}  // namespace Brisolo::Managers
