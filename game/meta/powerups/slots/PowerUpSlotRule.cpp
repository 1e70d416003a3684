/*
 * Works out a slot's state from the player's profile at the moment of the call and stores nothing.
 * SlotStateFor combines the other functions: owned count and stars decide the basic state, then
 * the equipped list may raise it to Selected. A missing profile reads as zero stars, zero owned
 * and nothing equipped.
 */
#include "game/meta/powerups/slots/PowerUpSlotRule.h"

#include <algorithm>

#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

std::int32_t OwnedPowerUpAmount(const std::string& iconName) {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->powerUpPlayerData || !player->powerUpPlayerData->powerupAmount) return 0;
    const std::int32_t* amount = player->powerUpPlayerData->powerupAmount->find(iconName);
    return amount ? *amount : 0;
}

PowerUpUISlotState GetPowerUpSlotState(std::int32_t amountOwned, std::int32_t unlockRequirement) {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    const std::int32_t stars = player && player->playerData ? player->playerData->playerStars : 0;
    // The star test comes first: 10 stars against a requirement of 12 is Locked even with 3 owned,
    // while 12 stars with 0 owned is Unavailable.
    if (stars < unlockRequirement || amountOwned < 0) return PowerUpUISlotState::Locked;
    return amountOwned == 0 ? PowerUpUISlotState::Unavailable : PowerUpUISlotState::Available;
}

bool IsPowerUpEquipped(Managers::PowerUpType type) {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->equipedSkills) return false;
    // The cast needs both enums to give the same power-up the same number; renumbering just one
    // would match the wrong skill.
    const auto skill = static_cast<Managers::equipedSkill>(type);
    return std::find(player->equipedSkills->begin(), player->equipedSkills->end(), skill) !=
           player->equipedSkills->end();
}

PowerUpUISlotState SlotStateFor(const PowerUpData& powerUp) {
    const PowerUpUISlotState state =
        GetPowerUpSlotState(OwnedPowerUpAmount(powerUp.powerUpIconName), powerUp.powerUpsUnlockPlayerLevel);
    if (state == PowerUpUISlotState::Available && IsPowerUpEquipped(powerUp.powerUpType))
        return PowerUpUISlotState::Selected;
    return state;
}

}  // namespace Brisolo::UI
