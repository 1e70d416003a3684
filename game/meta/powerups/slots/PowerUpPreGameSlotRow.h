#pragma once
// A screen's row of pre-level power-up slots, shared by the level start screen and the end screen's
// replay panel: slot i stands for power-up definition i. Filling gives each slot its state
// (PowerUpSlotRule.h) and price; the row fills itself again whenever a power-up count changes.
// Slots beyond the saved slot list, the definitions or the slot prices are left as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/powerups/PowerUpData.h"
#include "game/meta/powerups/slots/PowerUpPreGameSlot.h"

namespace Brisolo::UI {

class PowerUpPreGameSlotRow : public engine::Component {
    ENGINE_COMPONENT(PowerUpPreGameSlotRow, engine::Component)
public:
    static constexpr const char* kSFXShopBuy = "kSFXShopBuy";

    std::vector<engine::Ref<PowerUpPreGameSlot>> powerUpSlots;  // in slot order

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void FillSlots();
    // The slot at the index; null past the end.
    PowerUpPreGameSlot* GetSlot(std::int32_t slotIndex) const;
    // Shows slot slotIndex as selected with that definition.
    void UpdatePowerUpSlot(std::int32_t slotIndex, const PowerUpData& data);
    // The icon names (definitions) of the selected slots, in slot order.
    std::vector<std::string> GetSelectedPowerUps() const;
    std::vector<PowerUpData> GetSelectedPowerUpDatas() const;

    // Buys slot slotIndex for gems: short of gems opens the gem offer and answers false; otherwise the
    // gems are spent, the saved slot entry opens, the row is filled again and the profile saved.
    bool UnlockSlot(std::int32_t unlockPrice, std::int32_t slotIndex);

private:
    bool subscribed_ = false;
};

}  // namespace Brisolo::UI
