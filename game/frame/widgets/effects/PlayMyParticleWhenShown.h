#pragma once
// Plays a particle burst every time its object is shown.
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"

namespace Brisolo {

class PlayMyParticleWhenShown : public engine::Component {
    ENGINE_COMPONENT(PlayMyParticleWhenShown, engine::Component)
public:
    engine::Ref<engine::ParticleEmitter> myParticleSystem;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnEnable() override;
};

}  // namespace Brisolo
