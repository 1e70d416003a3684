// The frame lays a canvas out again only when something in its tree changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

// Counts how often layout is applied to the object it sits on, so its total shows how many passes
// reached the canvas above it, whatever the layout produced.
class PassCounter : public Component, public LayoutController {
    ENGINE_COMPONENT(PassCounter, Component)
public:
    int passes = 0;
    void ApplyLayout() override { ++passes; }
};
ENGINE_REGISTER_COMPONENT(PassCounter) {}

// Builds two separate canvases with a counter in each, so that a case can tell a pass over the
// changed canvas from a pass over both.
class LayoutChangeTest : public UiFixture {
protected:
    LayoutChangeTest() {
        panel = &AddBox(*canvasObject, "Panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
        counter = panel->gameObject().AddComponent<PassCounter>();
        label = engine.CreateObject("Label", &panel->gameObject()).AddComponent<Text>();
        spare = &engine.CreateObject("Spare", canvasObject);
        SceneObject& otherObject = engine.CreateObject("Other canvas");
        otherObject.AddComponent<Canvas>();
        otherCounter = otherObject.AddComponent<PassCounter>();
        // Creating the objects is itself a change. These frames let the layout it causes run, so
        // the tests start from a settled tree.
        Frames(2);
    }
    RectTransform* panel = nullptr;
    PassCounter* counter = nullptr;
    Text* label = nullptr;
    SceneObject* spare = nullptr;
    PassCounter* otherCounter = nullptr;
};

TEST_F(LayoutChangeTest, AnUnchangedCanvasIsNotLaidOutAgain) {
    const int before = counter->passes, otherBefore = otherCounter->passes;
    // Without an earlier pass the equalities below would also hold for a counter that is never
    // called.
    ASSERT_GT(before, 0);
    Frames(3);
    EXPECT_EQ(counter->passes, before);
    EXPECT_EQ(otherCounter->passes, otherBefore);
    Canvas::ForceUpdateCanvases();  // asked for, it always runs
    EXPECT_EQ(counter->passes, before + 1);
}

TEST_F(LayoutChangeTest, AChangeLaysOutItsCanvasOnceAndAHierarchyChangeEveryCanvas) {
    const struct {
        std::string what;
        std::function<void()> change;
        int own;    // passes of the changed canvas in the next frame
        int other;  // and of the other canvas
    } cases[] = {
        {"a size",
         [&] {
             panel->SetSizeDelta({500, 300});
         },
         1, 0},
        {"anchors",
         [&] {
             panel->SetAnchors({0, 0});
         },
         1, 0},
        {"a pivot",
         [&] {
             panel->SetPivot({0, 0});
         },
         1, 0},
        {"an anchored position",
         [&] {
             panel->SetAnchoredPosition({10, 10});
         },
         1, 0},
        {"a new text", [&] { label->SetText("Hello"); }, 1, 0},
        {"the same text", [&] { label->SetText("Hello"); }, 0, 0},
        {"an object deactivated", [&] { spare->SetActive(false); }, 1, 1},
        {"an object activated", [&] { spare->SetActive(true); }, 1, 1},
        {"a component disabled", [&] { label->SetEnabled(false); }, 1, 1},
        {"an object moved", [&] { spare->SetParent(&panel->gameObject()); }, 1, 1},
        {"an object added", [&] { engine.CreateObject("New", spare).AddComponent<RectTransform>(); }, 1, 1},
        {"an object destroyed", [&] { DestroyImmediate(spare); }, 1, 1},
        {"the window size", [&] { engine.Service<Screen>()->Set(1440, 1080, 160); }, 1, 1},
    };
    // The cases share one tree and run in order: setting Hello again is no change only because the
    // case before it set Hello, and spare is switched off, on, moved, given a child and finally
    // destroyed, so no later case may use it.
    for (const auto& c : cases) {
        const int before = counter->passes, otherBefore = otherCounter->passes;
        c.change();
        Frames(1);
        EXPECT_EQ(counter->passes - before, c.own) << c.what;
        EXPECT_EQ(otherCounter->passes - otherBefore, c.other) << c.what;
        // A second frame with no change must add nothing. If the change were still pending, a case
        // expecting 1 would now show 2.
        Frames(1);
        EXPECT_EQ(counter->passes - before, c.own) << c.what << ", a frame later";
    }
}

TEST_F(LayoutChangeTest, ChildrenFollowAResizedParentInTheNextFrame) {
    RectTransform& corner = AddBox(panel->gameObject(), "Corner", {1, 1}, {-20, -20}, {40, 40});
    Frames(1);
    EXPECT_EQ(corner.gameObject().transform.localPosition.xy(), (Vec2{180, 130}));
    panel->SetSizeDelta({600, 400});
    // No forced update here: the frame alone has to carry the resize to the child. The corner of a
    // 600 by 400 panel lies at (300, 200) from its centre, and 20 less on both axes gives (280,
    // 180).
    Frames(1);
    EXPECT_EQ(corner.gameObject().transform.localPosition.xy(), (Vec2{280, 180}));
}

}  // namespace
}  // namespace engine::ui_test
