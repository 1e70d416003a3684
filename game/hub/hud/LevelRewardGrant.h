#pragma once
// Grants a reached level-reward tier: coins and gems through the wallet (each saves), power-ups
// straight into the player's counts ("prize_1" speed, "prize_2" coin rain, "prize_3" patience, a
// random one drawn evenly). A reward of power-ups alone is saved at once too, so it cannot be lost
// by quitting before the next save.
#include "game/content/LevelRewards.h"

namespace Brisolo::UI {

void GrantLevelReward(const Models::LevelRewards& reward);

}  // namespace Brisolo::UI
