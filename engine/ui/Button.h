#pragma once
// A button: a click (a finger pressed and lifted over it, or Click() from code or an input script)
// raises `onClick` while it is interactable, after making it the UI's selected object. Listeners
// come from code and from the layout's click bindings (bound when the button wakes, first in line;
// clearing the event removes them too, for screens that rewire their buttons).
#include "engine/core/Clickable.h"
#include "engine/core/Event.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public UiClickHandler, public Clickable {
    ENGINE_COMPONENT(Button, Selectable)

public:
    Event<> onClick;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;

    bool IsInteractable() const override { return Selectable::IsInteractable(); }
    void Click() override;
    void OnUiClick(const UiPointer& pointer) override;

private:
    ClickBindings bindings_;
};

}  // namespace engine
