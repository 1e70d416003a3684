/*
 * Drives a dial through animator triggers, two fill images and two particle effects. A show method
 * opens the dial, the update methods move the fills, and HideCronometer closes it. The exited flag
 * links them: showing clears it, hiding sets it.
 */
#include "game/gameplay/stations/CronometerBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(CronometerBehaviour) {
    type.Method("ShowProcessCronometer", &CronometerBehaviour::ShowProcessCronometer);
    type.Method("ShowOverProcessCronometer", &CronometerBehaviour::ShowOverProcessCronometer);
    type.Method("HideCronometer", &CronometerBehaviour::HideCronometer);
}

void CronometerBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("greenFiller", greenFiller);
    visitor.Field("redFiller", redFiller);
    visitor.Field("fireEffect", fireEffect);
    visitor.Field("smokeEffect", smokeEffect);
}

void CronometerBehaviour::Start() {
    anim.Reset(gameObject().GetComponent<engine::Animator>());
    // The animator must be fetched first: exited is still false here, so this first hide sends the
    // exit trigger.
    HideCronometer();
}

void CronometerBehaviour::SetFills(float value) {
    if (greenFiller) greenFiller->fillAmount = value;
    if (redFiller) redFiller->fillAmount = value;
}

void CronometerBehaviour::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void CronometerBehaviour::ShowProcessCronometer() {
    exited = false;
    Trigger("enter");
    SetFills(1);
}

void CronometerBehaviour::ShowOverProcessCronometer() {
    exited = false;
    Trigger("idle_burning");
    if (fireEffect) fireEffect->Play();
    if (smokeEffect) smokeEffect->Play();
    SetFills(1);
}

void CronometerBehaviour::HideCronometer() {
    if (fireEffect) fireEffect->Stop();
    if (smokeEffect) smokeEffect->Stop();
    // Callers may hide repeatedly; only the first hide after a show sends the trigger, so no stale
    // exit waits in the animator.
    if (anim && !exited) Trigger("exit");
    exited = true;
}

void CronometerBehaviour::UpdateGreenFiller(float p) {
    // With a quarter of the time left p is 0.25 and the fill is 0.75.
    if (greenFiller) greenFiller->fillAmount = 1 - p;
}

void CronometerBehaviour::UpdateRedFiller(float p) {
    if (redFiller) redFiller->fillAmount = 1 - p;
}

float CronometerBehaviour::GreenFill() const {
    return greenFiller ? greenFiller->fillAmount : 0.0f;
}

float CronometerBehaviour::RedFill() const {
    return redFiller ? redFiller->fillAmount : 0.0f;
}

}  // namespace Brisolo::Gameplay
