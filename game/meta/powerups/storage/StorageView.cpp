/*
 * Spreads the player's ingredient total over the storage slots from first to last, and keeps the
 * unlocked count and the capacity in the player's power-up record. EnableSlotsByAmount sets up the
 * row from a given count, while EnableNewSlot moves that count on by one after a purchase,
 * announces the change and saves. State changes go through SetStorageSlotState, which checks the
 * index.
 */
#include "game/meta/powerups/storage/StorageView.h"

#include "engine/core/Log.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/storage/StorageSlot.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

using State = SecretIngredientSlotData::slotState;

// The pointer leads into an optional inside the player's profile, so fetch it again for each
// operation instead of keeping it.
Managers::PowerUpPlayerData* PowerUpRecord() {
    auto* player = Managers::PlayerManager::GetInstance();
    return player && player->powerUpPlayerData ? &*player->powerUpPlayerData : nullptr;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(StorageView) {}

void StorageView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("storageSlots", storageSlots);
}

void StorageView::SetCurrentTotalIngredientAmount(std::int32_t amount) {
    currentIngredientAmount = amount;
    // Distribution uses this up as it goes, so it has to be reset to the full total first;
    // otherwise only the previous remainder would be spread.
    unallocatedAmount = amount;
    DistributeIngredientToSlots();
}

void StorageView::DistributeIngredientToSlots() {
    // The saved list holds each slot once, however often the total is spread.
    auto* record = PowerUpRecord();
    if (record) record->secretIngredientSlotDatas.emplace();
    for (const auto& slot : storageSlots) {
        if (!slot) continue;
        // Each slot is offered what the earlier ones left. With three slots of 10, a total of 25
        // is kept as 10, 10 and 5; a total of 35 fills all three and leaves 5 in
        // unallocatedAmount.
        unallocatedAmount -= slot->LoadAmountData(unallocatedAmount);
        if (record)
            record->secretIngredientSlotDatas->push_back(
                {static_cast<std::int64_t>(slot->gameObject().InstanceId())});
    }
}

void StorageView::EnableSlotsByAmount(std::int32_t n) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(storageSlots.size()); ++i) {
        // With n = 2 and four slots, slots 0 and 1 are unlocked, slot 2 is offered for gems and
        // slot 3 is not touched. When n equals the number of slots, none is offered.
        if (i < n)
            SetStorageSlotState(i, State::Unlocked);
        else if (i == n)
            SetStorageSlotState(i, State::AvailableToUnlock);
    }
    if (auto* record = PowerUpRecord()) record->currentUnlockedSlotsAmount = n;
}

std::int32_t StorageView::GetTotalUnlockedSlots() const {
    const auto* record = PowerUpRecord();
    return record ? record->currentUnlockedSlotsAmount : 0;
}

void StorageView::SetStorageSlotState(std::int32_t index, SecretIngredientSlotData::slotState state) {
    // EnableNewSlot relies on this check: after the last slot opens, the next index lies past the
    // end and must be ignored.
    if (index < 0 || index >= static_cast<std::int32_t>(storageSlots.size())) return;
    if (const auto& slot = storageSlots[static_cast<std::size_t>(index)]) slot->SetSlotState(state);
}

std::int32_t StorageView::CapacityOf(std::int32_t count) const {
    std::int32_t capacity = 0;
    // A count beyond the row adds up the whole row, and a zero or negative count gives 0.
    for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(storageSlots.size()); ++i)
        if (const auto& slot = storageSlots[static_cast<std::size_t>(i)])
            capacity += slot->data.maxIngredientAmount;
    return capacity;
}

void StorageView::EnableNewSlot() {
    auto* record = PowerUpRecord();
    if (!record) return;
    // The unlocked count is also the index of the next slot to open: a count of 2 means slots 0
    // and 1 are open, so slot 2 is next. A full row stops at the check below.
    const std::int32_t n = record->currentUnlockedSlotsAmount;
    if (n < 0 || n >= static_cast<std::int32_t>(storageSlots.size())) return;
    SetStorageSlotState(n, State::Unlocked);
    if (const auto& slot = storageSlots[static_cast<std::size_t>(n)])
        record->currentMaterialLimit += slot->data.maxIngredientAmount;
    record->currentUnlockedSlotsAmount = n + 1;
    SetStorageSlotState(n + 1, State::AvailableToUnlock);
    engine::Log::Info("[Kitchen] Storage slot {} unlocked: capacity {}", n, record->currentMaterialLimit);
    // Raised after the record holds the new count and limit, so that listeners reading it see the
    // opened slot.
    KitchenOfSkillsViewController::onKitchenOfSkillsChanges().Raise();
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

}  // namespace Brisolo::UI
