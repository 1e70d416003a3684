#pragma once
// A value between `minValue` and `maxValue` (whole numbers only when asked) set by pressing or
// dragging along the slider: the fill rectangle stretches from the start to the value and the
// handle sits at the value (both placed through their anchors along the slider's direction). The
// area a finger maps onto is the fill's parent (or the handle's), else the slider's own rectangle.
#include "engine/core/Event.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
const EnumNames<SliderDirection>& EnumNamesOf(SliderDirection);

class Slider final : public Selectable, public UiDragHandler, public LayoutController {
    ENGINE_COMPONENT(Slider, Selectable)

public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnUiPointerDown(const UiPointer& pointer) override;
    void OnUiDrag(const UiPointer& pointer) override;
    void ApplyLayout() override;

private:
    float Constrained(float value) const;
    void SetFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace engine
