#pragma once
// The row of secret-ingredient storage slots, left to right: the player's total fills them from the
// left, each up to its maximum; slots unlock one at a time, in order, for gems.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/powerups/SecretIngredientSlotData.h"

namespace Brisolo::UI {

class StorageSlot;

class StorageView : public engine::Component {
    ENGINE_COMPONENT(StorageView, engine::Component)
public:
    std::int32_t currentIngredientAmount = 0;  // the total last spread
    std::int32_t unallocatedAmount = 0;
    std::vector<engine::Ref<StorageSlot>> storageSlots;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetCurrentTotalIngredientAmount(std::int32_t amount);
    // Spreads the total and records each slot once in the player's slot list (rebuilt by every
    // spread, so it never grows).
    void DistributeIngredientToSlots();
    // Slots 0 to n-1 unlocked, slot n offered; the player's unlocked count becomes n.
    void EnableSlotsByAmount(std::int32_t n);
    std::int32_t GetTotalUnlockedSlots() const;
    void SetStorageSlotState(std::int32_t index, SecretIngredientSlotData::slotState state);
    // The paid unlock of the next slot: capacity up by its maximum, the next one offered, the kitchen
    // told, the game saved. Nothing when every slot is unlocked.
    void EnableNewSlot();
    // The sum of the maxima of the first `count` slots.
    std::int32_t CapacityOf(std::int32_t count) const;
};

}  // namespace Brisolo::UI
