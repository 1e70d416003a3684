/*
 * Starts the authored emitter from OnEnable, so it plays again on each enabling; an unset
 * reference is skipped.
 */
#include "game/frame/widgets/effects/PlayMyParticleWhenShown.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(PlayMyParticleWhenShown) {}

void PlayMyParticleWhenShown::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("myParticleSystem", myParticleSystem);
}

void PlayMyParticleWhenShown::OnEnable() {
    if (myParticleSystem) myParticleSystem->Play();
}

}  // namespace Brisolo
