/*
 * Counts a label from one integer to another in a routine that adds a fixed step, writes the text
 * and waits. SetValue stops the routine under way before starting the next, so two counts never
 * write to the label at once.
 */
#include "game/frame/widgets/NumberCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/frame/NumberStyle.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(NumberCounter) {
    type.Method("SetValue", &NumberCounter::SetValue);
}

void NumberCounter::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("Text", Text);
    visitor.Field("counterFPS", counterFPS);
    visitor.Field("duration", duration);
    visitor.Field("numberFormat", numberFormat);
}

void NumberCounter::Awake() {
    if (!Text) Text = gameObject().GetComponent<engine::Text>();
}

void NumberCounter::SetValue(int newValue) {
    if (counting_) StopRoutine(counting_);
    const int from = value;
    // Stored before the count runs, so Value() gives the goal at once, and a call made halfway
    // through a count starts from the earlier goal rather than the number on show.
    value = newValue;
    counting_ = StartRoutine(CountText(from, newValue));
}

engine::Routine NumberCounter::CountText(int from, int to) {
    // From 0 to 100 in 1 s at 30 steps a second, 100 / 30 rounds up to 4, so the label arrives
    // after 25 steps.
    const double diff = static_cast<double>(to) - from;
    const double steps = static_cast<double>(duration) * counterFPS;
    // Whole steps away from zero, so the count always arrives; no time to count in means one jump.
    const double step = steps > 0 ? (diff >= 0 ? std::ceil(diff / steps) : std::floor(diff / steps)) : diff;
    const double wait = counterFPS > 0 ? 1.0 / counterFPS : 0;
    double shown = from;
    // An unchanged value gives a step of 0 and leaves the label as it is.
    while (step != 0 && shown != to) {
        shown = step > 0 ? std::min(shown + step, static_cast<double>(to))
                         : std::max(shown + step, static_cast<double>(to));
        if (engine::Text* label = Text.Get()) {
            label->SetText(NumberStyle::Format(static_cast<long long>(shown), numberFormat));
        }
        co_await engine::Seconds(wait);
    }
    counting_ = {};
}

}  // namespace Brisolo
