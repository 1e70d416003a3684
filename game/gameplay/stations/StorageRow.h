#pragma once
// A row of item storages fed by one station: their lock follows that station, and results go to
// the first one that is free.
#include <vector>

#include "game/content/ContentText.h"
#include "game/gameplay/stations/ItemStorageBehaviour.h"

namespace Brisolo::Gameplay {

using StorageRow = std::vector<engine::Ref<ItemStorageBehaviour>>;

// Every storage of the row takes the feeding station's upgradable as its parent and relocks.
void AttachStorages(const StorageRow& row, const Models::Text& feedingUpgradable);
// The first storage in row order that holds nothing and is not locked; null when there is none.
ItemStorageBehaviour* FirstFreeStorage(const StorageRow& row);

}  // namespace Brisolo::Gameplay
