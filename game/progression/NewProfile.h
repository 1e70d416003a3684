#pragma once
// The sections of a new player's profile, with the new-game values the profile starts from.
#include <vector>

#include "game/meta/powerups/PowerUpData.h"
#include "game/progression/records/GachaData.h"
#include "game/progression/records/MissionData.h"
#include "game/progression/records/PowerUpOvenData.h"
#include "game/progression/records/PowerUpPlayerData.h"
#include "game/progression/PlayerConfig.h"
#include "game/progression/records/PlayerData.h"

namespace Brisolo::Managers::NewProfile {

// Level 1, the configured starting wallet and energy, both one-time conversions marked as done and
// no restaurant yet (the restaurant manager fills in the first one).
PlayerData Player(const Models::PlayerConfig& config);
// One slot unlocked, three purchasable pre-level slots and every catalogue power-up at its initial
// amount, in catalogue order.
PowerUpPlayerData PowerUps(const std::vector<PowerUpData>& catalogue);
// Four ovens: the first available, the second unlockable, the others locked.
std::vector<PowerUpOvenData> Ovens();
// The three daily missions, one of each kind, at their kind's index.
std::vector<MissionData> Missions();
// A prize-machine set due in twelve hours with the reveal order 0 to 4 and no prizes.
GachaData Gacha();

}  // namespace Brisolo::Managers::NewProfile
