/*
 * Puts text composed by the caller into the storage header's label and does nothing while that
 * label is missing; no total or capacity is worked out here.
 */
#include "game/meta/powerups/storage/StorageBoardView.h"

#include "engine/ui/FieldBinding.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(StorageBoardView) {}

void StorageBoardView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("ingredientAmount", ingredientAmount);
}

void StorageBoardView::Awake() {
    engine::BindFieldsByName(*this);
}

void StorageBoardView::SetIngredientAmountText(const std::string& text) {
    if (ingredientAmount) ingredientAmount->SetText(text);
}

}  // namespace Brisolo::UI
