#pragma once
// A wallet number on a label: it counts toward its goal a little each frame (a twentieth of the gap
// going up, a tenth going down with the default speed, at least 1), or jumps there at once, and
// shows the amount with the language's group separators ("1,234", "1.234").
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Brisolo {

class CurrencyDisplay : public engine::Component {
    ENGINE_COMPONENT(CurrencyDisplay, engine::Component)
public:
    int currentAmount = 0;  // shown
    int currentGoal = 0;    // to reach
    engine::Ref<engine::Text> amountText;
    int animationSpeed = 20;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    // Shows `value` at once.
    void SetAmountText(int value);
    // Counts toward `value` from now on.
    void SetNewAmountGoal(int value);

    // One frame of counting; `frameFactor` is the frame time rounded up (1, or 0 while time stands).
    void Step(int frameFactor);

private:
    void Show();

    std::optional<int> shownLanguage_;  // the language of the shown text
};

}  // namespace Brisolo
