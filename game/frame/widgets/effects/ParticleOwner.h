#pragma once
// Pairs a particle system with the object it belongs to, for screens that move bursts around.
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

class ParticleOwner : public engine::Component {
    ENGINE_COMPONENT(ParticleOwner, engine::Component)
public:
    engine::Ref<engine::ParticleEmitter> pSystem;
    engine::Ref<engine::SceneObject> particleOwner;

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace Brisolo
