/*
 * Fills an image one target at a time: FillBar queues targets, Update starts a tween for the next
 * one, and isRunning blocks Update until that tween's completion callback lowers it. ResetBar
 * lowers the flag itself, so targets queued afterwards start from an empty bar.
 */
#include "game/frame/widgets/AnimatedProgressBar.h"

#include "engine/ui/UiTweens.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(AnimatedProgressBar) {
    type.Method("ResetBar", &AnimatedProgressBar::ResetBar);
}

void AnimatedProgressBar::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("barFill", barFill);
    visitor.Field("animationSpeed", animationSpeed);
}

void AnimatedProgressBar::FillBar(float newAmount) {
    if (newAmount > 0) progressQueue.push_back(newAmount);
}

void AnimatedProgressBar::ResetBar() {
    progressQueue.clear();
    filling_.Kill();
    isRunning = false;
    if (engine::Image* fill = barFill.Get()) fill->fillAmount = 0;
}

// With the fill at 0.5, a queue of 0.3, 0.5, 0.8 loses its first two entries and the bar tweens
// straight to 0.8.
void AnimatedProgressBar::Update() {
    engine::Image* fill = barFill.Get();
    if (isRunning || !fill) return;
    while (!progressQueue.empty() && progressQueue.front() <= fill->fillAmount) progressQueue.pop_front();
    if (progressQueue.empty()) return;
    const float target = progressQueue.front();
    progressQueue.pop_front();
    isRunning = true;
    // The tween belongs to the image, which may outlive this component.
    filling_ = engine::FillTo(*fill, target, animationSpeed)
                   .OnComplete([self = engine::Ref<AnimatedProgressBar>(this)] {
                       // The component may be gone when the tween completes, so the reference is
                       // checked first.
                       if (self) self->isRunning = false;
                   });
}

}  // namespace Brisolo
