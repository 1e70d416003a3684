#pragma once
// The sections of a new player's profile, with the new-game values the profile starts from.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/PlayerConfig.h"
#include "game/progression/records/GachaData.h"
#include "game/progression/records/MissionData.h"
#include "game/progression/records/PlayerData.h"
#include "game/progression/records/PowerUpOvenData.h"
#include "game/progression/records/PowerUpPlayerData.h"

namespace Brisolo::Managers::NewProfile {

// Level 1, the configured starting wallet and energy, both one-time conversions marked as done and
// no restaurant yet (the restaurant manager fills in the first one).
PlayerData Player(const Models::PlayerConfig& config);
// One slot unlocked, three purchasable pre-level slots and every catalogue power-up at its initial
// amount, in catalogue order.
struct StartingPowerUp {
    std::string key;  // the count's key, the power-up's icon name
    std::int32_t amount = 0;
};
PowerUpPlayerData PowerUps(const std::vector<StartingPowerUp>& catalogue);
// The power-up catalogue as a new profile starts from it, installed by the power-up manager when it
// wakes; none without a live catalogue (nor without an installed one). One per engine.
using PowerUpCatalogue = std::function<std::optional<std::vector<StartingPowerUp>>()>;
void InstallPowerUpCatalogue(PowerUpCatalogue catalogue);
std::optional<std::vector<StartingPowerUp>> StartingPowerUps();
// Four ovens: the first available, the second unlockable, the others locked.
std::vector<PowerUpOvenData> Ovens();
// The three daily missions, one of each kind, at their kind's index.
std::vector<MissionData> Missions();
// A prize-machine set due in twelve hours with the reveal order 0 to 4 and no prizes.
GachaData Gacha();

}  // namespace Brisolo::Managers::NewProfile
