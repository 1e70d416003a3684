/*
 * Checks where layout groups put their children and how they size them. A test builds a container
 * with a group, adds children at its centre, forces an update and compares their rectangles,
 * measured from the container's top-left, with figures worked out by hand. Settings are plain
 * fields that take effect at the next update, so the checks have to come after one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A 600x100 container at the canvas centre (so its own units run from -300,-50).
    RectTransform& Container(Vec2 size = {600, 100}) {
        return AddBox(*canvasObject, "Row", {0.5f, 0.5f}, {0, 0}, size);
    }

    // The pointers come back in creation order, which is also the order the group places them in,
    // so index i matches index i of the expected list.
    std::vector<RectTransform*> Children(RectTransform& parent, const std::vector<Vec2>& sizes) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(
                &AddBox(parent.gameObject(), "Child" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, sizes[i]));
        }
        return children;
    }

    // A child's rectangle in its parent's units from the parent's top-left, y down.
    static Rect FromTopLeft(RectTransform& child) {
        // Both rectangles are measured from their own pivots, and the local position places the
        // child's pivot relative to the parent's. A 100 by 50 child in the middle of a 600 by 100
        // row gives x = 0 - 50 + 300 = 250 and y = 50 - (0 - 25 + 50) = 25.
        const Rect parent = child.ParentRect()->rect();
        const Vec2 local = child.gameObject().transform.localPosition.xy();
        const Rect own = child.rect();
        return {local.x + own.x - parent.x, (parent.y + parent.height) - (local.y + own.y + own.height),
                own.width, own.height};
    }

    static void ExpectRects(const std::vector<RectTransform*>& children, const std::vector<Rect>& expected) {
        // A longer list of children would make the loop read past the end of expected. A failure
        // leaves this helper, not the calling test.
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Rect r = FromTopLeft(*children[i]);
            EXPECT_NEAR(r.x, expected[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(r.y, expected[i].y, 0.01f) << "child " << i;
            EXPECT_NEAR(r.width, expected[i].width, 0.01f) << "child " << i;
            EXPECT_NEAR(r.height, expected[i].height, 0.01f) << "child " << i;
        }
    }
};

TEST_F(LayoutGroupTest, RowsPlaceChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    // Inner box: x 10..580 (570 wide), y 5..95 (90 tall); the children take 320 of the width.
    const std::vector<Case> cases = {
        {"upper left", TextAnchor::UpperLeft, {{10, 5, 100, 50}, {120, 5, 150, 60}, {280, 5, 50, 40}}},
        {"middle center",
         TextAnchor::MiddleCenter,
         {{135, 25, 100, 50}, {245, 20, 150, 60}, {405, 30, 50, 40}}},
        {"lower right", TextAnchor::LowerRight, {{260, 45, 100, 50}, {370, 35, 150, 60}, {530, 55, 50, 40}}},
    };
    // Middle center has 570 - 320 = 250 to spare and puts half of it before the first child: 10 +
    // 125 = 135. Vertically a child is placed by its own height, so the 50 tall one starts at 5 +
    // (90 - 50) / 2 = 25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& row = Container();
        auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 20, 5, 5};
        group->spacing = 10;
        group->childAlignment = c.alignment;
        const auto children = Children(row, {{100, 50}, {150, 60}, {50, 40}});
        Canvas::ForceUpdateCanvases();
        ExpectRects(children, c.expected);
        engine.DestroyImmediate(&row.gameObject());
    }
}

TEST_F(LayoutGroupTest, ControlledSizesFollowPreferencesAndExpandToShareTheRoom) {
    RectTransform& column = Container({300, 440});
    auto* group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 20;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    const auto children = Children(column, {{50, 40}, {60, 70}, {70, 10}});
    children[2]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 90;
    Canvas::ForceUpdateCanvases();
    // Widths fill the inner 280; heights are the preferences (the element's 90 for the last).
    ExpectRects(children, {{10, 10, 280, 40}, {10, 70, 280, 70}, {10, 160, 280, 90}});

    // 420 inner, 240 taken by the children and the spacing: 60 more each. Laying out again changes
    // nothing: the preferences stay what they were before the group sized the children.
    group->childForceExpandHeight = true;
    // If the second pass took its preferences from the sizes the first one wrote, it would start
    // from 100, 130 and the element's 90, share out 60 instead of 180, and end at 120, 150 and
    // 110.
    Canvas::ForceUpdateCanvases();
    Canvas::ForceUpdateCanvases();
    ExpectRects(children, {{10, 10, 280, 100}, {10, 130, 280, 130}, {10, 280, 280, 150}});
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
    RectTransform& row = Container();
    row.gameObject().AddComponent<HorizontalLayoutGroup>()->spacing = 5;
    const auto children = Children(row, {{100, 100}, {100, 100}, {100, 100}});
    children[0]->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    children[1]->gameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    // The remaining child starts at x 0: neither a slot nor spacing is kept for the other two. Had
    // they counted, it would sit at 2 * (100 + 5) = 210.
    ExpectRects({children[2]}, {{0, 0, 100, 100}});
    EXPECT_EQ(children[0]->AnchoredPosition(), (Vec2{0, 0}));  // left where it was
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListWithItsItems) {
    RectTransform& list = AddRect(*canvasObject, "List", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 8, 8};
    group->spacing = 4;
    // The list starts with height 0, since its vertical anchors coincide and its size delta is 0.
    // The fitter takes the height from the group's padding, children and spacing, 412 in all.
    list.gameObject().AddComponent<ContentSizeFitter>();
    Children(list, {{100, 96}, {100, 96}, {100, 96}, {100, 96}});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(list.Size().y, 8 + 4 * 96 + 3 * 4 + 8);
    EXPECT_FLOAT_EQ(list.Size().x, 1920);  // its width is left to its anchors
}

}  // namespace
}  // namespace engine::ui_test
