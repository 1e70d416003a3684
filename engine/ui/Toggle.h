#pragma once
// An on/off switch: a click flips `isOn`, shows `graphic` (the check mark) while on and raises
// `onValueChanged` with the new state.
#include "engine/core/Clickable.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable, public UiClickHandler, public Clickable {
    ENGINE_COMPONENT(Toggle, Selectable)

public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    bool IsInteractable() const override { return Selectable::IsInteractable(); }
    void Click() override;
    void OnUiClick(const UiPointer& pointer) override;

private:
    bool isOn_ = true;
};

}  // namespace engine
