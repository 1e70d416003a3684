/*
 * Exposes the layout hints by name, after the base component's fields; LayoutGroup.cpp reads them
 * when measuring children.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement) {}

void LayoutElement::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("preferredWidth", preferredWidth);
    visitor.Field("preferredHeight", preferredHeight);
    visitor.Field("ignoreLayout", ignoreLayout);
}

}  // namespace engine
