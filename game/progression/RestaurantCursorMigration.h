#pragma once
// The one-time conversion of a profile saved before restaurants kept a level cursor: each
// restaurant's cursor becomes its highest recorded level (not the one after it), and the player's
// stars are recounted as one per recorded level.
#include "game/progression/records/PlayerData.h"

namespace Brisolo::Managers {

void MigrateRestaurantCursors(PlayerData& player);

}  // namespace Brisolo::Managers
