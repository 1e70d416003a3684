/*
 * Registers the component and hands its layer name and order to field visitors after the base
 * fields.
 */
#include "engine/render/SortingGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SortingGroup) {}

void SortingGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sortingLayerName", sortingLayerName);
    visitor.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
