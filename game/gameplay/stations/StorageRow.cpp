/*
 * Links a row of storages to the station that feeds it and finds the next one to fill; empty
 * references in the row are skipped.
 */
#include "game/gameplay/stations/StorageRow.h"

namespace Brisolo::Gameplay {

void AttachStorages(const StorageRow& row, const Models::Text& feedingUpgradable) {
    for (const auto& storage : row) {
        if (!storage) continue;
        // Set before the relock, which follows the parent.
        storage->parentUpgradableId = feedingUpgradable.value_or("");
        storage->UpdateLockedState();
    }
}

ItemStorageBehaviour* FirstFreeStorage(const StorageRow& row) {
    for (const auto& storage : row) {
        if (storage && !storage->IsObjectOccupied()) return storage.Get();
    }
    return nullptr;
}

}  // namespace Brisolo::Gameplay
