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

// The timed refills due by `now` (the refill time has come): one refill of the play cost for every
// period passed since the refill time, never taking energy above the maximum. Moves the refill time
// to one period after the last due moment, so time the hub spent hidden is neither lost nor counted
// twice, and answers the energy to add (the caller adds it).
int TakeDueRefills(PlayerData& player, const Models::PlayerConfig& config, engine::DateTime now);

// Extends the free-energy window by `minutes`: from its saved end while that is still ahead, else
// from now. Writes both the date and its saved text.
void ExtendFreeTime(PlayerData& player, int minutes, engine::DateTime now);

}  // namespace Brisolo::Managers::EnergyRules
