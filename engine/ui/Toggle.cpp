/*
 * Keeps an on/off state in step with its check mark and reports changes, with clicks passing
 * through the same setter as code.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle) {}

void Toggle::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("isOn", isOn_);
    visitor.Field("graphic", graphic);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Brings the check mark into line with the loaded state without raising an event.
    SetIsOnWithoutNotify(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The state is stored first, so listeners that read isOn() see the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    Select();
    SetIsOn(!isOn_);
}

void Toggle::OnUiClick(const UiPointer&) {
    Click();
}

}  // namespace engine
