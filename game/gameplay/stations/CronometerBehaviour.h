#pragma once
// A station's timer dial: the green fill of processing, the red fill of burning, fire and smoke.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Brisolo::Gameplay {

class CronometerBehaviour : public engine::Component {
    ENGINE_COMPONENT(CronometerBehaviour, engine::Component)
public:
    engine::Ref<engine::Image> greenFiller;
    engine::Ref<engine::Image> redFiller;
    engine::Ref<engine::ParticleEmitter> fireEffect;
    engine::Ref<engine::ParticleEmitter> smokeEffect;
    engine::Ref<engine::Animator> anim;  // taken at start
    bool exited = false;                 // the dial is hidden

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void ShowProcessCronometer();
    void ShowOverProcessCronometer();
    void HideCronometer();
    // p is the share of the time left; the fills grow as it runs down.
    void UpdateGreenFiller(float p);
    void UpdateRedFiller(float p);
    float GreenFill() const;
    float RedFill() const;

private:
    void SetFills(float value);
    void Trigger(const char* name);
};

}  // namespace Brisolo::Gameplay
