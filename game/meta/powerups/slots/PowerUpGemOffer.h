#pragma once
// The not-enough-gems offer the pre-level power-up screens open when a slot or a power-up costs more
// gems than the player has. The offer belongs to the hub, which installs the opener when its start
// screen wakes; without one the shortage is only logged. One per engine.
#include <cstdint>
#include <functional>

namespace Brisolo::UI::PowerUpGemOffer {

void Install(std::function<void(std::int32_t gems)> open);
void Open(std::int32_t gems);

}  // namespace Brisolo::UI::PowerUpGemOffer
