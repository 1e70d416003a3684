/*
 * Gives drawing widgets a rectangle, adding one on first use if needed, and works out their final
 * colour by multiplying channels.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic) {}

void Graphic::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("color", color);
    visitor.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    rectTransform();
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    return rect ? *rect : *gameObject().AddComponent<RectTransform>();
}

Color Graphic::DrawColor(float alpha) const {
    // Only alpha takes the group opacity: 0.8 with tint 0.5 under 0.5 gives 0.2.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
}

}  // namespace engine
