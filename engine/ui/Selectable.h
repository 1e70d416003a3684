#pragma once
// Base of the widgets a finger works (buttons, toggles, sliders, dropdowns): whether it reacts
// (`interactable`, its own enabled flag, its object's activity and the fading groups above), and
// the tint of its target graphic for its state. A press plays nothing by itself; screens add their
// own sounds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPointerHandlers.h"

namespace engine {

class Selectable : public Component, public UiPressHandler {
    ENGINE_COMPONENT(Selectable, Component)

public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the graphic on the same object
    bool colorTint = true;       // off: the state leaves the graphic's colour alone
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnUiPointerDown(const UiPointer& pointer) override;
    void OnUiPointerUp(const UiPointer& pointer) override;

protected:
    // Shows the tint of the current state now.
    void ApplyTint();
    // Makes this the UI's selected object.
    void Select();

private:
    bool pressed_ = false;
};

}  // namespace engine
