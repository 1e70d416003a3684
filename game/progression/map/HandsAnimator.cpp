/*
 * Counts down with the frame time and fires the "run" trigger each time the count drops below
 * zero. Nothing counts until RunAnimator shows the sprite and starts the clock.
 */
#include "game/progression/map/HandsAnimator.h"

#include "engine/core/FrameTime.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(HandsAnimator) {
    type.Method("RunAnimator", &HandsAnimator::RunAnimator);
}

void HandsAnimator::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("stoptime", stoptime);
}

void HandsAnimator::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

// Calling it again while running starts the first delay anew.
void HandsAnimator::RunAnimator() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    time = kFirstDelay;
    run = true;
}

void HandsAnimator::Update() {
    if (!run) return;
    time -= engine::Time::DeltaTime();
    if (time >= 0) return;
    if (animator) animator->SetTrigger("run");
    // The wait restarts in full, without carrying over the time by which the frame overshot.
    time = stoptime;
}

}  // namespace Brisolo::UI
