/*
 * Holds two authored references and lists them for the field visitor, with no behaviour of its
 * own.
 */
#include "game/frame/widgets/effects/ParticleOwner.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(ParticleOwner) {}

void ParticleOwner::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("pSystem", pSystem);
    visitor.Field("particleOwner", particleOwner);
}

}  // namespace Brisolo
