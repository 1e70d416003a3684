#pragma once
// A scrolling list: dragging moves `content` inside `viewport` (the scroll view's own rectangle when
// unset) along the enabled axes, held so the content never leaves a gap at an edge: content smaller
// than the viewport sits at its top-left. Give the viewport a RectMask to clip what lies outside.
// No elasticity: the content stops at the edges.
#include "engine/core/Event.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerHandlers.h"

namespace engine {

class ScrollView final : public Component, public UiDragHandler, public LayoutController {
    ENGINE_COMPONENT(ScrollView, Component)

public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Event<Vec2> onValueChanged;  // the normalized position after a drag moved it

    void VisitFields(FieldVisitor& visitor) override;

    // 0 at the left or bottom, 1 at the right or top, per axis; 0 on an axis that cannot scroll.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);

    void OnUiDrag(const UiPointer& pointer) override;
    void ApplyLayout() override;

private:
    struct Span {
        float contentMin, contentMax, viewMin, viewMax;
    };
    RectTransform* View();
    // The content's and the viewport's extent along each axis, in the viewport's units.
    bool Measure(Span& x, Span& y);
    // Moves the content by `delta` in the viewport's units.
    void MoveContent(Vec2 delta);
    void Clamp();
};

}  // namespace engine
