#pragma once
// Two faces of one algorithm, registered under the names layouts use: HorizontalLayoutGroup and
// VerticalLayoutGroup. Lines up the active children of its object in a row (horizontal) or a column
// (vertical, from the top), inside the object's rectangle less `padding`, `spacing` apart. `childAlignment`
// places the line in the free space (and each child across it). With `childControlWidth`/`Height` the group
// sets the children's sizes on that axis to their preferred sizes (a LayoutElement, a nested
// group's content, a label's text, else the size they had before a group first sized them);
// `childForceExpand...` stretches them to share the free space along the line and to fill the line across it.
// The group drives the children's anchors (top-left), positions and sizes; their own values are overwritten
// each pass.
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};
ENGINE_JSON_RECORD(RectOffset, left, right, top, bottom)

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const EnumNames<TextAnchor>& EnumNamesOf(TextAnchor);
// The anchor as fractions: x from the left, y from the top (0, 0.5 or 1).
Vec2 AnchorFractions(TextAnchor anchor);

// The size a rectangle would like inside a layout (see the group's comment).
Vec2 PreferredSize(RectTransform& rect);

class LayoutGroup : public Component, public LayoutController, public PreferredSizeSource {
    ENGINE_COMPONENT(LayoutGroup, Component)

public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void VisitFields(FieldVisitor& visitor) override;
    Phase LayoutPhase() const override { return Phase::LayOutChildren; }
    void ApplyLayout() override;

    // The size the children need with the padding and spacing.
    Vec2 PreferredSize() override;
    virtual bool IsVertical() const = 0;

private:
    std::vector<RectTransform*> LaidOutChildren() const;
};

class HorizontalLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup, LayoutGroup)

public:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup, LayoutGroup)

public:
    bool IsVertical() const override { return true; }
};

}  // namespace engine
