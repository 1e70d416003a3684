/*
 * Chooses a normal, pressed or disabled tint for a widget's graphic and records whether it is
 * being pressed. The tint is applied again on every update, because the public flags and the
 * fading groups can change without a call to this class.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FadingGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable) {}

void Selectable::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("interactable", interactable);
    visitor.Field("targetGraphic", targetGraphic);
    visitor.Field("colorTint", colorTint);
    visitor.Field("normalColor", normalColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("disabledColor", disabledColor);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::Update() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Without this, a widget disabled in the middle of a press could come back still marked as
    // pressed.
    pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && FadingGroup::AllowsInteraction(gameObject());
}

void Selectable::OnUiPointerDown(const UiPointer&) {
    // A press on a widget that cannot react is not recorded.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnUiPointerUp(const UiPointer&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!colorTint || !targetGraphic) return;
    // Being disabled outranks being pressed, so a widget switched off under the finger shows the
    // disabled colour at once.
    const bool usable = interactable && FadingGroup::AllowsInteraction(gameObject());
    targetGraphic->SetTint(!usable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&gameObject());
}

}  // namespace engine
