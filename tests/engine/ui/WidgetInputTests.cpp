/*
 * Plays fingers against the widgets and checks what they report. Pointer events are queued at
 * window pixels and take effect when a frame is stepped; the tests then read the callbacks' logs,
 * the selection and the widgets' state. A frame usually runs between building widgets and touching
 * them, because a finger is aimed at a rectangle's place on the window, which depends on layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clickable.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

class WidgetInputTest : public UiFixture {
protected:
    // The image is added before the button, and the tint test relies on targetGraphic being set
    // without assigning it. The callback copies name because it runs after this call has returned.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size = {200, 100}) {
        RectTransform& rect = AddBox(parent, name, {0.5f, 0.5f}, position, size);
        rect.gameObject().AddComponent<Image>();
        Button* button = rect.gameObject().AddComponent<Button>();
        button->onClick.Subscribe(*button, [this, name] { clicks.push_back(name); });
        return *button;
    }
    static Vec2 CentreOf(const Component& widget) {
        return Centre(*widget.gameObject().GetComponent<RectTransform>());
    }

    std::vector<std::string> clicks;
};

TEST_F(WidgetInputTest, ButtonClicksThroughClickableOnlyWhileInteractable) {
    Button& button = MakeButton(*canvasObject, "Play", {0, 0});
    Clickable& clickable = button;
    clickable.Click();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), &button.gameObject());

    button.interactable = false;
    EXPECT_FALSE(clickable.IsInteractable());
    clickable.Click();
    // Made interactable again so that the next refusal can come only from the group on the canvas.
    button.interactable = true;
    canvasObject->AddComponent<FadingGroup>()->interactable = false;
    EXPECT_FALSE(clickable.IsInteractable());
    clickable.Click();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WidgetInputTest, AFingerClicksTheButtonItLiftsOverAndTheScriptedPointerDoesTheSame) {
    // At 1280 by 720 the scale is 2/3, so window pixels and reference units differ: the button's
    // centre, x 660 in reference units, is at pixel 440.
    SetWindow(1280, 720);
    Button& play = MakeButton(*canvasObject, "Play", {-300, 0});
    Frames(1);
    Tap(CentreOf(play));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    // Pressed over the button, lifted beside it: no click.
    Push(RawPointerEvent::Kind::Down, CentreOf(play));
    Frames(1);
    // The button is 133 pixels wide here, so 400 pixels to the right is well clear of it.
    Push(RawPointerEvent::Kind::Up, CentreOf(play) + Vec2{400, 0});
    Frames(1);
    EXPECT_EQ(clicks.size(), 1u);

    // The input script's drag in reference units, held in place: a tap at (660, 540) of 1920x1080.
    engine.Service<PointerSimulator>()->Drag({660, 540}, {660, 540}, 0);
    Frames(4);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(WidgetInputTest, PressedTintAndDisabledLookFollowTheState) {
    Button& button = MakeButton(*canvasObject, "Play", {0, 0});
    Graphic& graphic = *button.targetGraphic;
    Frames(1);
    Push(RawPointerEvent::Kind::Down, CentreOf(button));
    Frames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(graphic.Tint(), button.pressedColor);
    Push(RawPointerEvent::Kind::Up, CentreOf(button));
    Frames(1);
    EXPECT_EQ(graphic.Tint(), button.normalColor);
    button.interactable = false;
    Frames(1);
    EXPECT_EQ(graphic.Tint(), button.disabledColor);
    EXPECT_FLOAT_EQ(graphic.DrawColor(1).a, 0.5f);
}

TEST_F(WidgetInputTest, FadingGroupFlagsDecideWhoTakesTheFinger) {
    struct Case {
        bool blocksTouches;
        bool interactable;
        std::vector<std::string> expected;
    };
    // Blocking decides whether the finger stops at the overlay, and interactable whether the
    // button that caught it reacts. With blocking off the finger falls through to Back, whatever
    // the second flag says.
    const std::vector<Case> cases = {
        {true, true, {"Front"}},
        {true, false, {}},  // caught by the front panel, which does not react
        {false, true, {"Back"}},
        {false, false, {"Back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("blocks ") + (c.blocksTouches ? "on" : "off") + ", interactable " +
                     (c.interactable ? "on" : "off"));
        clicks.clear();
        Button& back = MakeButton(*canvasObject, "Back", {0, 0});
        SceneObject& overlay =
            AddRect(*canvasObject, "Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
        auto* group = overlay.AddComponent<FadingGroup>();
        group->blocksTouches = c.blocksTouches;
        group->interactable = c.interactable;
        MakeButton(overlay, "Front", {0, 0});
        Frames(1);
        Tap(CentreOf(back));
        EXPECT_EQ(clicks, c.expected);
        // Both go before the next case, or its tap could land on leftover buttons that log the
        // same names.
        engine.DestroyImmediate(&back.gameObject());
        engine.DestroyImmediate(&overlay);
    }
}

TEST_F(WidgetInputTest, TheUiDoesNotHideFingersFromTheWorld) {
    // A size of 5 shows 10 world units over 1080 pixels, 108 a unit, so the 2 by 2 oven at the
    // origin covers 216 pixels around (960, 540), behind the button.
    engine.CreateObject("Camera").AddComponent<Camera>()->orthographicSize = 5;
    struct Station : Component, PointerDownHandler {
        int downs = 0;
        void OnPointerDown() override { ++downs; }
    };
    SceneObject& oven = engine.CreateObject("Oven");
    oven.AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* station = oven.AddComponent<Station>();
    MakeButton(*canvasObject, "Hud", {0, 0});
    Frames(1);
    Tap({960, 540});
    EXPECT_EQ(station->downs, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Hud"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUi({960, 540}));
    EXPECT_FALSE(EventSystem::IsPointerOverUi({10, 10}));
}

TEST_F(WidgetInputTest, SelectionFollowsPressesAndClearsOnEmptySpace) {
    Button& button = MakeButton(*canvasObject, "Info", {0, 0});
    Frames(1);
    Tap(CentreOf(button));
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), &button.gameObject());
    // The button covers x 860 to 1060 and y 490 to 590, so this point hits nothing.
    Tap({20, 20});
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
}

TEST_F(WidgetInputTest, DraggingAScrollViewMovesItsContentAndCancelsTheItemPress) {
    RectTransform& view = AddBox(*canvasObject, "List", {0.5f, 0.5f}, {0, 0}, {400, 300});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    auto* scroll = view.gameObject().AddComponent<ScrollView>();
    // The content hangs from the view's top edge by its own top, so an anchored y of 0 shows the
    // start of the list and larger values move it up. With 900 of content in a 300 tall view the
    // largest is 600.
    RectTransform& content =
        AddRect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900});
    scroll->content = &content;
    auto* column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childForceExpandWidth = true;
    // The width of 0 is replaced by the column group, which stretches the items to the view's 400.
    Button& first = MakeButton(content.gameObject(), "Item0", {0, 0}, {0, 100});
    for (int i = 1; i < 9; ++i)
        MakeButton(content.gameObject(), "Item" + std::to_string(i), {0, 0}, {0, 100});
    Frames(1);

    const Vec2 start = CentreOf(first);
    Drag(start, start + Vec2{0, -200}, 4);  // upwards on the window: the list scrolls down
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 200);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 200.0f / 600, 1e-4f);

    // The start is a fixed point on the window, not the first item: after scrolling 200 it lies
    // over Item2. The drag overshoots by far to show that the content stops at the edge.
    Drag(start, start + Vec2{0, -2000}, 4);  // held at the bottom edge
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 600);
    Drag(start, start + Vec2{0, 5000}, 2);  // and at the top
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);

    // A finger outside the viewport does not reach the items clipped there.
    EXPECT_EQ(UiRaycaster::Raycast({960, 540 + 160}), nullptr);
    // The viewport ends at y 540 + 150 = 690. The list itself reaches down to 390 + 900 = 1290, so
    // the point at 700 misses only because of the clipping.
    EXPECT_NE(UiRaycaster::Raycast({960, 540 + 140}), nullptr);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 600);
}

TEST_F(WidgetInputTest, SliderTakesTheValueUnderTheFinger) {
    RectTransform& track = AddBox(*canvasObject, "Volume", {0.5f, 0.5f}, {0, 0}, {400, 40});
    track.gameObject().AddComponent<Image>();
    auto* slider = track.gameObject().AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    RectTransform& fill = AddRect(track.gameObject(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    slider->fillRect = &fill;
    std::vector<float> values;
    slider->onValueChanged.Subscribe(*slider, [&values](float v) { values.push_back(v); });
    Frames(1);
    // The fill's parent is the track: 400 wide from x 760 on the window.
    Drag({760 + 300, 540}, {760 + 100, 540}, 2);
    // The finger goes down at x 1060, passes 960 and ends at 860, which is 0.75, 0.5 and 0.25 of
    // the track. Lifting at the last point leaves the value as it is and reports nothing.
    EXPECT_EQ(values, (std::vector<float>{8, 5, 3}));  // 7.5 rounds to 8, then 5, then 2.5 to 3
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Frames(1);
    // The fill follows the rounded value, 3 of 10, not the finger's 0.25, and the frame before
    // this lets layout apply its new size.
    EXPECT_NEAR(fill.Size().x, 400 * 0.3f, 1e-3f);
}

TEST_F(WidgetInputTest, ToggleAndDropdownChangeOnClicks) {
    RectTransform& toggleRect = AddBox(*canvasObject, "Music", {0.5f, 0.5f}, {-400, 0}, {96, 96});
    auto* check = toggleRect.gameObject().AddComponent<Image>();
    auto* toggle = toggleRect.gameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> states;
    toggle->onValueChanged.Subscribe(*toggle, [&states](bool on) { states.push_back(on); });
    Frames(1);
    Tap(Centre(toggleRect));
    // The toggle starts on, so the first tap reports false and disables the check image.
    EXPECT_EQ(states, (std::vector<bool>{false}));
    EXPECT_FALSE(check->enabled());

    RectTransform& dropRect = AddBox(*canvasObject, "Views", {0.5f, 0.5f}, {200, 200}, {300, 96});
    dropRect.gameObject().AddComponent<Image>();
    auto* dropdown = dropRect.gameObject().AddComponent<Dropdown>();
    dropdown->options = {"Shop", "Map", "Settings"};
    std::vector<int> picked;
    dropdown->onValueChanged.Subscribe(*dropdown, [&picked](int v) { picked.push_back(v); });
    Frames(1);
    Tap(Centre(dropRect));
    ASSERT_TRUE(dropdown->IsExpanded());
    const std::vector<Button*> items = dropdown->Items();
    ASSERT_EQ(items.size(), 3u);
    // The list opens below the dropdown, one 96-unit row per option.
    EXPECT_NEAR(CentreOf(*items[0]).y, Centre(dropRect).y + 96, 0.01f);
    // The dropdown's centre is at y 340, so the first row is centred at 436 and the third at 628.
    // The rows are looked up and tapped while the list is open.
    Tap(CentreOf(*items[2]));
    Frames(1);
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());

    Tap(Centre(dropRect));
    Tap({20, 20});  // outside the list: closes it, picks nothing
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace engine::ui_test
