/*
 * Answers whether selectables may react by walking from an object up to its root and refusing at
 * the first enabled group that is not interactable; disabled groups are passed over, and having
 * none means yes.
 */
#include "engine/ui/FadingGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FadingGroup) {}

void FadingGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("alpha", alpha);
    visitor.Field("interactable", interactable);
    visitor.Field("blocksTouches", blocksTouches);
}

bool FadingGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const FadingGroup* group : o->GetComponents<FadingGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace engine
