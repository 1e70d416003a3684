/*
 * Turns a finger's position into a value and the value into anchors for the fill and the handle.
 * Presses and drags are mapped to a fraction of the area, which passes through SetNormalizedValue
 * and SetValue, so pointer input is limited, rounded and reported just like a value set from code.
 * Storing a value only marks the canvas for layout; the fill and handle move later, when
 * ApplyLayout runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider) {}

const EnumNames<SliderDirection>& EnumNamesOf(SliderDirection) {
    static const EnumNames<SliderDirection> names{{SliderDirection::LeftToRight, "LeftToRight"},
                                                  {SliderDirection::RightToLeft, "RightToLeft"},
                                                  {SliderDirection::BottomToTop, "BottomToTop"},
                                                  {SliderDirection::TopToBottom, "TopToBottom"}};
    return names;
}

namespace {

bool IsVertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("minValue", minValue);
    visitor.Field("maxValue", maxValue);
    visitor.Field("wholeNumbers", wholeNumbers);
    visitor.Field("value", value_);
    visitor.Field("direction", direction);
    visitor.Field("fillRect", fillRect);
    visitor.Field("handleRect", handleRect);
}

void Slider::Awake() {
    Selectable::Awake();
    // Field loading writes the value directly, so it is brought into range here, without raising
    // an event.
    SetValueWithoutNotify(value_);
}

float Slider::Constrained(float value) const {
    // std::clamp is undefined when its low bound is above its high one, so the two are put in
    // order first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrained(value);
    // There is no canvas to mark until the component belongs to a scene object.
    if (GetSceneObject()) Canvas::MarkLayoutDirtyAbove(gameObject());  // the fill and handle follow
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // The stored values are compared, not the requested one: with a range of 0..1 and the value
    // already at 1, asking for 5 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. A reversed range still works: from 10 to 0, a value of
    // 7.5 gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(minValue, maxValue, Clamp01(normalized)));
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* area = nullptr;
    if (fillRect) area = fillRect->ParentRect();
    if (!area && handleRect) area = handleRect->ParentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!area || !area->ScreenToLocal(screen, local)) return;
    const Rect r = area->rect();
    const bool vertical = IsVertical(direction);
    const float span = vertical ? r.height : r.width;
    // A rectangle with no length along the axis cannot be mapped to a fraction, so the value
    // stays.
    if (span <= 0) return;
    // Local coordinates need not start at the rectangle's edge, so its origin is subtracted. With
    // x = -100, a width of 200 and a finger at 50, `t` is 150 / 200 = 0.75, or 0.25 when the
    // direction is reversed.
    float t = vertical ? (local.y - r.y) / span : (local.x - r.x) / span;
    if (IsReversed(direction)) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnUiPointerDown(const UiPointer& pointer) {
    Selectable::OnUiPointerDown(pointer);
    // The base has already recorded the press; the value then jumps to the finger without waiting
    // for a drag.
    if (IsInteractable()) SetFromPointer(pointer.position);
}

void Slider::OnUiDrag(const UiPointer& pointer) {
    // Checked on each move, since the slider can be switched off during a drag.
    if (IsInteractable()) SetFromPointer(pointer.position);
}

void Slider::ApplyLayout() {
    const float t = NormalizedValue();
    const bool vertical = IsVertical(direction);
    const bool reversed = IsReversed(direction);
    // Works on a copy and replaces one coordinate, so the anchors across the slider keep their own
    // values.
    auto onAxis = [vertical](Vec2 v, float value) {
        (vertical ? v.y : v.x) = value;
        return v;
    };
    if (fillRect) {
        // At `t` = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed, so it always grows from
        // the starting end.
        fillRect->SetAnchorMin(onAxis(fillRect->anchorMin(), reversed ? 1 - t : 0));
        fillRect->SetAnchorMax(onAxis(fillRect->anchorMax(), reversed ? 1 : t));
    }
    if (handleRect) {
        const float at = reversed ? 1 - t : t;
        // Equal minimum and maximum anchors hold the handle at a point on the axis instead of
        // stretching it.
        handleRect->SetAnchorMin(onAxis(handleRect->anchorMin(), at));
        handleRect->SetAnchorMax(onAxis(handleRect->anchorMax(), at));
    }
}

}  // namespace engine
