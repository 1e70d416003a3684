/*
 * Counts a shown integer toward a goal, one Step per Update, and rewrites the label through Show
 * after each change. SetNewAmountGoal moves only the goal and leaves the counting to later frames,
 * while SetAmountText sets both numbers and shows them at once. Show records the language it
 * formatted for, which lets a display at rest redraw when the language changes.
 */
#include "game/frame/widgets/CurrencyDisplay.h"

#include <cmath>
#include <cstdint>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "game/frame/NumberStyle.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(CurrencyDisplay) {
    type.Method("SetAmountText", &CurrencyDisplay::SetAmountText);
    type.Method("SetNewAmountGoal", &CurrencyDisplay::SetNewAmountGoal);
}

void CurrencyDisplay::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("currentAmount", currentAmount);
    visitor.Field("currentGoal", currentGoal);
    visitor.Field("animationSpeed", animationSpeed);
}

void CurrencyDisplay::Start() {
    amountText = gameObject().GetComponent<engine::Text>();
}

void CurrencyDisplay::Update() {
    Step(static_cast<int>(std::ceil(engine::Time::DeltaTime())));
}

void CurrencyDisplay::Step(int frameFactor) {
    if (currentAmount == currentGoal) {
        // The player picked another language since the amount was shown.
        if (shownLanguage_ && *shownLanguage_ != NumberStyle::Language()) Show();
        return;
    }
    // Widened to 64 bits because the gap between two ints, or a step past the goal, may not fit in
    // an int.
    const std::int64_t shown = currentAmount;
    const std::int64_t goal = currentGoal;
    if (animationSpeed <= 0) {
        currentAmount = currentGoal;  // no speed to count with
    } else if (shown < goal) {
        // From 0 to 1000 at speed 20 the first step is 50; a gap of 19 divides to 0 and is raised
        // to 1, so the count still arrives.
        std::int64_t step = (goal - shown) / animationSpeed * frameFactor;
        if (step < 2) step = 1;
        currentAmount = static_cast<int>(shown + step > goal ? goal : shown + step);
    } else {
        // A frameFactor of 0 makes the divisor 0, and the step then becomes 1. From 1000 to 0 at
        // speed 20 the first step is 2 * 50 = 100.
        const std::int64_t divisor = std::int64_t{animationSpeed} * frameFactor;
        std::int64_t step = divisor == 0 ? 0 : 2 * ((shown - goal) / divisor);
        if (step < 2) step = 1;
        currentAmount = static_cast<int>(shown - step < goal ? goal : shown - step);
    }
    Show();
}

void CurrencyDisplay::SetAmountText(int value) {
    currentAmount = value;
    currentGoal = value;
    // The amount may be set before Start has looked up the label.
    if (!amountText) amountText = gameObject().GetComponent<engine::Text>();
    Show();
}

void CurrencyDisplay::SetNewAmountGoal(int value) {
    currentGoal = value;
}

void CurrencyDisplay::Show() {
    shownLanguage_ = NumberStyle::Language();
    if (engine::Text* label = amountText.Get()) label->SetText(NumberStyle::Format(currentAmount, "N0"));
}

}  // namespace Brisolo
