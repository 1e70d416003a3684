/*
 * Passes the authored delayed flag to the object's animator once at start; later changes to the
 * field are not passed on, and an object without an animator is left alone.
 */
#include "game/frame/widgets/effects/GeneralGlow.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(GeneralGlow) {}

void GeneralGlow::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("delayed", delayed);
}

void GeneralGlow::Start() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("delayed", delayed);
}

}  // namespace Brisolo
