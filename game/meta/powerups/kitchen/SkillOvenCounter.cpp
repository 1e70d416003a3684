/*
 * Answers questions about the row of ovens from the looks they currently show, and finds the
 * boards that collected power-ups fly to. SkillOven calls EnableNewSkillOvenSlot after a purchase
 * and SlotPosition while collecting.
 */
#include "game/meta/powerups/kitchen/SkillOvenCounter.h"

#include "game/meta/powerups/kitchen/SkillOven.h"
#include "game/meta/powerups/storage/StorageView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SkillOvenCounter) {}

void SkillOvenCounter::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("Ovens", Ovens);
    visitor.Field("skillBoardSlotsPositions", skillBoardSlotsPositions);
    visitor.Field("selectedOvenIndex", selectedOvenIndex);
    visitor.Field("storageView", storageView);
}

// Unassigned entries in the row are not counted.
std::int32_t SkillOvenCounter::GetEnabledSlotsAmount() const {
    std::int32_t enabled = 0;
    for (const auto& oven : Ovens)
        if (oven && oven->currentState() != SkillOven::ESkillOvenState::Empty) ++enabled;
    return enabled;
}

void SkillOvenCounter::EnableNewSkillOvenSlot() {
    // The count serves as an index: with ovens 0 and 1 shown it is 2, the first hidden one. This
    // needs the shown ovens to fill the row from its start without gaps. When all are shown, the
    // check below returns.
    const std::int32_t next = GetEnabledSlotsAmount();
    if (next >= static_cast<std::int32_t>(Ovens.size()) || !Ovens[static_cast<std::size_t>(next)]) return;
    SkillOven& oven = *Ovens[static_cast<std::size_t>(next)];
    oven.SetState(SkillOven::ESkillOvenState::Locked, oven.powerUpOvenData);
}

SkillOven* SkillOvenCounter::SelectedOven() const {
    if (selectedOvenIndex < 0 || selectedOvenIndex >= static_cast<std::int32_t>(Ovens.size())) return nullptr;
    return Ovens[static_cast<std::size_t>(selectedOvenIndex)].Get();
}

engine::SceneObject* SkillOvenCounter::SlotPosition(std::int32_t powerUpType) const {
    if (powerUpType < 0 || powerUpType >= static_cast<std::int32_t>(skillBoardSlotsPositions.size()))
        return nullptr;
    return skillBoardSlotsPositions[static_cast<std::size_t>(powerUpType)].Get();
}

}  // namespace Brisolo::UI
