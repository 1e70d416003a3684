/*
 * Resizes the object's own rectangle to the preferred size measured on it during the size-fitting
 * layout phase; an axis not asked for is written back at its current size, and an object without a
 * rectangle is left alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter) {}

void ContentSizeFitter::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("fitWidth", fitWidth);
    visitor.Field("fitHeight", fitHeight);
}

void ContentSizeFitter::ApplyLayout() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 current = rect->Size();
    const Vec2 preferred = PreferredSize(*rect);
    rect->SetSize({fitWidth ? preferred.x : current.x, fitHeight ? preferred.y : current.y});
}

}  // namespace engine
