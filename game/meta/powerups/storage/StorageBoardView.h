#pragma once
// The storage header: the player's secret-ingredient total against the storage capacity.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class StorageBoardView : public engine::Component {
    ENGINE_COMPONENT(StorageBoardView, engine::Component)
public:
    engine::Ref<engine::Text> ingredientAmount;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void SetIngredientAmountText(const std::string& text);
};

}  // namespace Brisolo::UI
