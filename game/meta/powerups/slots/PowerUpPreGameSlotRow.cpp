/*
 * Fills a row of pre-level slots from lists read side by side: definitions and slot prices from
 * the power-up manager, and the slot list in the player's profile. Start only subscribes FillSlots
 * to count changes and does not fill by itself, so a screen calls FillSlots for its first picture.
 * The selection getters read back what the slots hold at that moment, and UnlockSlot changes the
 * profile first and then refills the whole row from it.
 */
#include "game/meta/powerups/slots/PowerUpPreGameSlotRow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/slots/PowerUpSlotRule.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PowerUpPreGameSlotRow) {
    type.Method("FillSlots", &PowerUpPreGameSlotRow::FillSlots);
}

void PowerUpPreGameSlotRow::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("powerUpSlots", powerUpSlots);
}

void PowerUpPreGameSlotRow::Start() {
    // The flag is set only after a real subscription, so a repeated Start cannot make one count
    // change fill the row twice, while a Start that found no manager can still be followed by one
    // that subscribes.
    if (subscribed_) return;
    if (auto* powerUps = Managers::PowerUpManager::GetInstance()) {
        powerUps->OnPowerUpAmountValueChanged.Subscribe(*this, [this] { FillSlots(); });
        subscribed_ = true;
    }
}

void PowerUpPreGameSlotRow::FillSlots() {
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    const auto* player = Managers::PlayerManager::GetInstance();
    if (!powerUps || !player || !player->powerUpPlayerData) return;
    const auto& definitions = powerUps->GetPowerUpsData();
    const auto* prices = powerUps->GetPowerUpPreGameSlots();
    const auto& saved = player->powerUpPlayerData->slotState;
    // The shortest list sets the bound, so the loop can index all four. With 5 slots, 4 saved
    // entries, 6 definitions and 4 prices, slots 0 to 3 are filled and slot 4 is untouched. A
    // profile with no saved list, or missing prices, gives 0 and changes nothing.
    const std::size_t count = std::min({powerUpSlots.size(), saved ? saved->size() : 0, definitions.size(),
                                        prices ? prices->configs.size() : 0});
    for (std::size_t i = 0; i < count; ++i) {
        if (!powerUpSlots[i]) continue;
        powerUpSlots[i]->Init(SlotStateFor(definitions[i]), definitions[i], static_cast<std::int32_t>(i),
                              prices->configs[i].hcCost);
    }
}

PowerUpPreGameSlot* PowerUpPreGameSlotRow::GetSlot(std::int32_t slotIndex) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= powerUpSlots.size()) return nullptr;
    return powerUpSlots[static_cast<std::size_t>(slotIndex)].Get();
}

void PowerUpPreGameSlotRow::UpdatePowerUpSlot(std::int32_t slotIndex, const PowerUpData& data) {
    if (PowerUpPreGameSlot* slot = GetSlot(slotIndex)) slot->ChangeToSelected(data);
}

std::vector<std::string> PowerUpPreGameSlotRow::GetSelectedPowerUps() const {
    std::vector<std::string> names;
    for (const auto& slot : powerUpSlots) {
        if (!slot) continue;
        std::string name = slot->GetSelectedPowerUp();
        // An unselected slot answers with an empty name and is skipped, so a position in the
        // result is not a slot index: with slots 0 and 2 selected, slot 2's name is at position 1.
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<PowerUpData> PowerUpPreGameSlotRow::GetSelectedPowerUpDatas() const {
    std::vector<PowerUpData> datas;
    for (const auto& slot : powerUpSlots)
        if (const PowerUpData* data = slot ? slot->GetSelectedPowerUpData() : nullptr) datas.push_back(*data);
    return datas;
}

bool PowerUpPreGameSlotRow::UnlockSlot(std::int32_t unlockPrice, std::int32_t slotIndex) {
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!player || !player->playerData || !player->powerUpPlayerData || !economy) {
        engine::Log::Error("Slot {} not bought: no player profile", slotIndex);
        return false;
    }
    // Holding exactly the price is enough: 50 gems buy a slot priced 50, while 49 open the offer
    // and leave the profile unchanged.
    if (player->playerData->hcAmount < unlockPrice) {
        OpenGemOffer(unlockPrice);
        return false;
    }
    economy->RemoveHC(unlockPrice);
    auto& saved = player->powerUpPlayerData->slotState;
    if (saved && slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < saved->size())
        (*saved)[static_cast<std::size_t>(slotIndex)] = Managers::SlotState::Available;
    // Every slot gets its true state again, rather than guessing the next one's.
    FillSlots();
    PlayPowerUpSound(kSFXShopBuy);
    // Saving comes last so that the saved profile holds the opened entry.
    player->SaveGame();
    return true;
}

}  // namespace Brisolo::UI
