#pragma once
// The row of the four ovens: which oven the recipe popup serves, where a collected power-up flies
// (the recipe board of its type) and the next oven to offer for sale.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Brisolo::UI {

class SkillOven;
class StorageView;

class SkillOvenCounter : public engine::Component {
    ENGINE_COMPONENT(SkillOvenCounter, engine::Component)
public:
    std::vector<engine::Ref<SkillOven>> Ovens;  // by oven index
    // By power-up type number.
    std::vector<engine::Ref<engine::SceneObject>> skillBoardSlotsPositions;
    std::int32_t selectedOvenIndex = 0;
    engine::Ref<StorageView> storageView;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Ovens whose look is not Empty.
    std::int32_t GetEnabledSlotsAmount() const;
    // The first hidden oven offers itself for sale.
    void EnableNewSkillOvenSlot();
    // The oven the recipe popup serves; null when the index is outside the row.
    SkillOven* SelectedOven() const;
    // Where a unit of that type flies; null when none is authored.
    engine::SceneObject* SlotPosition(std::int32_t powerUpType) const;
};

}  // namespace Brisolo::UI
