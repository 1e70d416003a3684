/*
 * Sends pointer clicks and clicks from code through the same Click, so both pass the interactable
 * check and select the button before listeners run.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button) {}

void Button::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    bindings_.Visit(visitor, "onClick", *this);
}

void Button::Awake() {
    Selectable::Awake();
    bindings_.Bind(*this, onClick, "onClick");
}

void Button::Click() {
    if (!IsInteractable()) return;
    Select();
    onClick.Raise();
}

void Button::OnUiClick(const UiPointer&) {
    Click();
}

}  // namespace engine
