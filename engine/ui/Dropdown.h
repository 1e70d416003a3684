#pragma once
// A choice among `options`: the caption shows the chosen one; a click opens a list of the options
// over the whole canvas (a press outside the list closes it), and picking one sets `value` and
// raises `onValueChanged` when it changed.
#include <string>
#include <vector>

#include "engine/core/Clickable.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Button;

class Dropdown final : public Selectable, public UiClickHandler, public Clickable {
    ENGINE_COMPONENT(Dropdown, Selectable)

public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 96;  // the smallest comfortable touch target
    Event<int> onValueChanged;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The list's item buttons while it is shown, in option order.
    std::vector<Button*> Items() const;

    bool IsInteractable() const override { return Selectable::IsInteractable(); }
    void Click() override;
    void OnUiClick(const UiPointer& pointer) override;

private:
    void RefreshCaption();
    void Pick(int index);

    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace engine
