#pragma once
// What a pre-level slot shows for a power-up: locked until the player's stars reach its requirement
// (or while its count is negative), unavailable while none is owned, available otherwise, and selected
// when it is available and its type is already equipped for the next level, so a screen filled again
// shows the choice it still holds and lets the player take it back.
#include <cstdint>
#include <string>

#include "game/meta/powerups/PowerUpData.h"
#include "game/meta/powerups/slots/PowerUpUISlotState.h"

namespace Brisolo::UI {

// The player's count under the key; 0 when it is not counted or there is no profile.
std::int32_t OwnedPowerUpAmount(const std::string& iconName);
// Locked, Unavailable or Available, from the player's stars and the count.
PowerUpUISlotState GetPowerUpSlotState(std::int32_t amountOwned, std::int32_t unlockRequirement);
// The state above, turned Selected when the power-up's type is equipped.
PowerUpUISlotState SlotStateFor(const PowerUpData& powerUp);
bool IsPowerUpEquipped(Managers::PowerUpType type);

}  // namespace Brisolo::UI
