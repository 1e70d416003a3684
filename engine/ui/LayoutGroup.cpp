/*
 * Measures children and places them in a row or a column with one algorithm, written in terms of a
 * main axis along the line and a cross axis over it. PreferredSize reports upwards what a group
 * needs, and ApplyLayout divides the rectangle the group has actually been given. Both take their
 * children from LaidOutChildren and their sizes from the free PreferredSize function, which calls
 * into nested groups. ApplyLayout then writes anchors, size and position to each child.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutGroup) {}
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup) {}
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup) {}

const EnumNames<TextAnchor>& EnumNamesOf(TextAnchor) {
    static const EnumNames<TextAnchor> names{
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
    return names;
}

namespace {

// One child's sizes along the line (main) and across it (cross).
struct Item {
    RectTransform* rect;
    float main;
    float cross;
};

}  // namespace

// Relies on the enum listing its values row by row, three to a row. MiddleRight is 5, so its
// column is 2 and its row is 1, giving (1, 0.5).
Vec2 AnchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// Later sources override earlier ones: the natural size, then the first active PreferredSizeSource
// on the object, then an enabled LayoutElement. The last works per axis, so a label can keep its
// own height under a fixed width.
Vec2 PreferredSize(RectTransform& rect) {
    Vec2 size = rect.NaturalSize();
    const SceneObject& object = rect.gameObject();
    for (PreferredSizeSource* source : object.GetComponents<PreferredSizeSource>()) {
        // The interface is not itself a component, so the cast across is needed to ask whether the
        // source is active.
        const auto* component = dynamic_cast<const Component*>(source);
        if (component && component->IsActiveAndEnabled()) {
            size = source->PreferredSize();
            break;
        }
    }
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->enabled()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

void LayoutGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("padding", padding);
    visitor.Field("spacing", spacing);
    visitor.Field("childAlignment", childAlignment);
    visitor.Field("childControlWidth", childControlWidth);
    visitor.Field("childControlHeight", childControlHeight);
    visitor.Field("childForceExpandWidth", childForceExpandWidth);
    visitor.Field("childForceExpandHeight", childForceExpandHeight);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().Children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its child out of the layout.
        if (rect && !(element && element->enabled() && element->ignoreLayout)) children.push_back(rect);
    }
    return children;
}

// Adds sizes along the line and takes the largest across it. An axis the group does not control
// counts with the child's current size, since ApplyLayout will leave that size alone.
Vec2 LayoutGroup::PreferredSize() {
    const bool vertical = IsVertical();
    const bool controlMain = vertical ? childControlHeight : childControlWidth;
    const bool controlCross = vertical ? childControlWidth : childControlHeight;
    const std::vector<RectTransform*> children = LaidOutChildren();
    float main = 0, cross = 0;
    for (RectTransform* child : children) {
        // The qualified name reaches the free function, which this method would otherwise hide.
        // For a child that is a group itself it leads back here, so nested content is measured
        // from the inside out.
        const Vec2 preferred = engine::PreferredSize(*child), current = child->Size();
        main += vertical ? (controlMain ? preferred.y : current.y) : (controlMain ? preferred.x : current.x);
        cross = std::max(cross, vertical ? (controlCross ? preferred.x : current.x)
                                         : (controlCross ? preferred.y : current.y));
    }
    // There is one gap fewer than there are children: three children of 50 with spacing 10 need
    // 170. The check stops the unsigned count from wrapping when there are none.
    if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
    const Vec2 content = vertical ? Vec2{cross, main} : Vec2{main, cross};
    return {content.x + padding.left + padding.right, content.y + padding.top + padding.bottom};
}

void LayoutGroup::ApplyLayout() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const bool vertical = IsVertical();
    const bool controlMain = vertical ? childControlHeight : childControlWidth;
    const bool controlCross = vertical ? childControlWidth : childControlHeight;
    const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;
    const Vec2 align = AnchorFractions(childAlignment);  // y from the top, the way a column runs
    const float alignMain = vertical ? align.y : align.x;
    const float alignCross = vertical ? align.x : align.y;

    const Rect r = own->rect();
    const float innerWidth = r.width - padding.left - padding.right;
    const float innerHeight = r.height - padding.top - padding.bottom;
    const float innerMain = vertical ? innerHeight : innerWidth;
    const float innerCross = vertical ? innerWidth : innerHeight;

    // Every child is measured before any is changed, because the space each one gets depends on
    // the total.
    std::vector<Item> items;
    for (RectTransform* child : LaidOutChildren()) {
        const Vec2 current = child->Size();
        const Vec2 preferred = engine::PreferredSize(*child);
        const float main =
            vertical ? (controlMain ? preferred.y : current.y) : (controlMain ? preferred.x : current.x);
        float cross = vertical ? current.x : current.y;
        // Expanding across the line works only on a controlled axis; otherwise the child keeps its
        // current size.
        if (controlCross) cross = expandCross ? innerCross : (vertical ? preferred.x : preferred.y);
        items.push_back({child, main, cross});
    }
    if (items.empty()) return;

    float total = spacing * static_cast<float>(items.size() - 1);
    for (const Item& item : items) total += item.main;
    // This is negative when the children do not fit. They are not shrunk; the overflow is placed
    // by the alignment. With 100 available, 140 needed and centre alignment, the line starts at
    // -20 and sticks out equally at both ends.
    const float free = innerMain - total;
    const float share = expandMain && free > 0 ? free / static_cast<float>(items.size()) : 0;
    // Once the free space is shared out the slots fill the line, so nothing is left to align and
    // it starts at zero.
    float position = share > 0 ? 0 : free * alignMain;

    const float left = r.x + padding.left;
    const float top = r.y + r.height - padding.top;
    for (Item& item : items) {
        // A controlled child grows to fill its slot, while an uncontrolled one keeps its size and
        // is aligned inside it. With 300 available and two children of 100 without spacing, each
        // slot is 150; uncontrolled centred children start at 25 and 175.
        float slot = item.main + share;
        if (controlMain) item.main = slot;
        const float start = position + (slot - item.main) * alignMain;
        position += slot + spacing;
        const float crossStart = (innerCross - item.cross) * alignCross;

        const float width = vertical ? item.cross : item.main;
        const float height = vertical ? item.main : item.cross;
        const float childLeft = left + (vertical ? crossStart : start);
        // Positions along a column count downwards from the top, while the rectangle's y runs up.
        const float childTop = top - (vertical ? start : crossStart);

        RectTransform& child = *item.rect;
        // With both anchors at the parent's top-left corner, `sizeDelta` is the whole size, so the
        // driven size below needs no correction for stretching.
        child.SetAnchors({0, 1});
        child.SetDrivenSize({width, height});
        // The anchored position runs from that corner to the child's pivot. With the group's left
        // edge at -100, padding 10 and a child 40 wide with a centred pivot, x is -90 + 20 + 100 =
        // 30.
        child.SetAnchoredPosition({childLeft + child.pivot().x * width - r.x,
                                   childTop - height + child.pivot().y * height - (r.y + r.height)});
    }
}

}  // namespace engine
