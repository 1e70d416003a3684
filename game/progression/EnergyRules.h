#pragma once
// The energy rules that work on the profile's dates: the catch-up for the time the game was closed
// and the free-energy window. Energy's maximum is the configured starting energy.
#include "engine/core/DateTime.h"
#include "game/progression/PlayerConfig.h"
#include "game/progression/records/PlayerData.h"

namespace Brisolo::Managers::EnergyRules {

// Once at load: when the refill time has passed, one energy point per whole or partial refill
// period since then (rounded to the nearest, a half to the even neighbour), never above the
// maximum; the next refill is then one period from now. Earlier than the refill time nothing moves.
void CatchUpOffline(PlayerData& player, const Models::PlayerConfig& config, engine::DateTime now);

// Extends the free-energy window by `minutes`: from its saved end while that is still ahead, else
// from now. Writes both the date and its saved text.
void ExtendFreeTime(PlayerData& player, int minutes, engine::DateTime now);

}  // namespace Brisolo::Managers::EnergyRules
