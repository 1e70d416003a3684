/*
 * Follows pointer input from raw events or scripted gestures to 2D box colliders, and checks which
 * box is hit and which handlers are called. The fixture sets up a screen, the input system and a
 * camera; Box then makes an object with a sprite, a collider and a Station that logs to the global
 * `heard`. Events and gestures only take effect as the engine steps, so tests send a press and its
 * lift in separate frames. Overlap queries need no step and answer from the current state of the
 * objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerSimulator.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Handler calls in order, such as "Oven.down". Global, so the fixture clears it for each test.
std::vector<std::string> heard;

class Station : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler {
    ENGINE_COMPONENT(Station, Component)
public:
    void OnPointerDown() override { heard.push_back(gameObject().Name() + ".down"); }
    void OnPointerUp() override { heard.push_back(gameObject().Name() + ".up"); }
    void OnPointerClick() override { heard.push_back(gameObject().Name() + ".click"); }
};
ENGINE_REGISTER_COMPONENT(Station) {}

// Notes the first touch's phase in every frame it exists.
class PhaseLog : public Component {
    ENGINE_COMPONENT(PhaseLog, Component)
public:
    // The three lists grow together, so one index means the same frame in each. Frames without a
    // touch add nothing, which makes their size the number of frames the touch lasted.
    std::vector<TouchPhase> phases;
    std::vector<Vec2> positions;
    std::vector<std::string> mouse;  // the mouse-like view of each of those frames
    void Update() override {
        Input* input = Input::Current();
        if (!input || input->TouchCount() == 0) return;
        phases.push_back(input->GetTouch(0).phase);
        positions.push_back(input->GetTouch(0).position);
        // Joins the flags that are set: the press frame reads "downheld", since the button counts
        // as held at once, and the lift frame reads just "up".
        mouse.push_back(std::string(input->GetMouseButtonDown() ? "down" : "") +
                        (input->GetMouseButton() ? "held" : "") + (input->GetMouseButtonUp() ? "up" : ""));
    }
};
ENGINE_REGISTER_COMPONENT(PhaseLog) {}

class ColliderInputTest : public ::testing::Test {
protected:
    ColliderInputTest() {
        heard.clear();
        engine.SetService(std::make_shared<Screen>()).Set(1920, 1080, 160);
        Input::Install(engine);
        // 10 world units tall over 1080 pixels, centred on the origin.
        engine.CreateObject("Camera").AddComponent<Camera>()->orthographicSize = 5;
    }

    // The sprite is there for its layer and order, which decide which collider is on top. The
    // position is local to `parent`, and the size is in local units around the object's origin.
    BoxCollider2D& Box(const std::string& name, Vec2 position, Vec2 size,
                       const std::string& layer = "Default", int order = 0, SceneObject* parent = nullptr) {
        SceneObject& object = engine.CreateObject(name, parent);
        object.transform.localPosition = position;
        auto* sprite = object.AddComponent<SpriteRenderer>();
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
        object.AddComponent<Station>();
        auto* box = object.AddComponent<BoxCollider2D>();
        box->size = size;
        return *box;
    }
    // Needs the fixture's camera. A world unit is 1080 / 10 = 108 pixels high, and the world
    // origin falls in the middle of the screen.
    static Vec2 ScreenOf(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
    // Queues an event for pointer 0; nothing is heard until the next Step.
    void Push(RawPointerEvent::Kind kind, Vec2 pixel) {
        engine.Service<RawInputQueue>()->Push({kind, 0, pixel});
    }

    Engine engine;
};

TEST_F(ColliderInputTest, OverlapPicksTheTopmostByLayerThenOrderThenNewest) {
    struct Case {
        const char* name;
        std::string firstLayer;
        int firstOrder;
        std::string secondLayer;
        int secondOrder;
        const char* expected;
    };
    // Second is always created later, so it would win on age alone. The first two cases show that
    // order and layer come before age.
    const std::vector<Case> cases = {
        {"higher order wins", "Default", 3, "Default", 1, "First"},
        {"higher layer beats order", "Foreground", 0, "Default", 9, "First"},
        {"lower layer loses", "Background", 5, "Default", 0, "Second"},
        {"a tie goes to the newest", "Default", 2, "Default", 2, "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // First spans x -1 to 1 and Second -0.5 to 1.5. So x 0.2 lies in both, -0.8 only in First
        // and 1.3 only in Second.
        BoxCollider2D& first = Box("First", {0, 0}, {2, 2}, c.firstLayer, c.firstOrder);
        BoxCollider2D& second = Box("Second", {0.5f, 0}, {2, 2}, c.secondLayer, c.secondOrder);
        BoxCollider2D* hit = Physics2D::OverlapPoint({0.2f, 0.2f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject().Name(), c.expected);
        EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}).size(), 2u);
        // Outside the overlap only one of them is there.
        EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0}), &first);
        EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 0}), &second);
        // Both go at once, or the next case would find more than two boxes at the shared point.
        engine.DestroyImmediate(&first.gameObject());
        engine.DestroyImmediate(&second.gameObject());
    }
}

TEST_F(ColliderInputTest, SortingGroupsAndDisabledCollidersTakePart) {
    SceneObject& figure = engine.CreateObject("Figure");
    figure.AddComponent<SortingGroup>()->sortingOrder = 10;
    // Arm's own order is 0, below Table's 5; only the group's 10 can lift it above.
    BoxCollider2D& inGroup = Box("Arm", {0, 0}, {2, 2}, "Default", 0, &figure);
    BoxCollider2D& loose = Box("Table", {0, 0}, {2, 2}, "Default", 5);
    // The group's order puts its member above a higher-ordered loose collider.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &inGroup);
    // Disabling the collider and deactivating the whole object, as below, each take a box out of
    // the queries.
    inGroup.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &loose);
    loose.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(ColliderInputTest, TheBoxTurnsAndScalesWithItsObject) {
    BoxCollider2D& box = Box("Plank", {1, 1}, {4, 1});
    // Before scaling, the box covers local x -1 to 3 and y -0.5 to 0.5, as the offset moves its
    // centre to x 1.
    box.offset = {1, 0};
    box.gameObject().transform.localRotation = 90;
    box.gameObject().transform.localScale = {0.5f, 1};
    // Local x runs up the world y axis: scaled, the box spans x 1+/-0.5 and y 1 + (1 +/- 2) * 0.5.
    struct Probe {
        Vec2 world;
        bool inside;
    };
    // The box covers world x 0.5 to 1.5 and y 0.5 to 2.5. The outside points miss an edge by 0.1
    // each, so a wrong offset, scale or turn shows up.
    for (const Probe& p : std::vector<Probe>{{{1, 1.5f}, true},
                                             {{1.4f, 2.4f}, true},
                                             {{1, 2.6f}, false},
                                             {{1, 0.4f}, false},
                                             {{1.6f, 1.5f}, false}}) {
        EXPECT_EQ(box.OverlapPoint(p.world), p.inside) << p.world.x << "," << p.world.y;
    }
    const std::array<Vec2, 4> corners = box.WorldCorners();
    // Corners run counterclockwise from the local lower left. That one is (-1, -0.5), scaled to
    // (-0.5, -0.5), turned to (0.5, -0.5) and moved by (1, 1) to (1.5, 0.5).
    const std::array<Vec2, 4> expected{Vec2{1.5f, 0.5f}, Vec2{1.5f, 2.5f}, Vec2{0.5f, 2.5f},
                                       Vec2{0.5f, 0.5f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5f) << i;
    }
}

TEST_F(ColliderInputTest, PointerDownGoesOnlyToTheTopmostAndClickNeedsTheSameCollider) {
    Box("Counter", {0, 0}, {4, 4}, "Default", 0);
    Box("Oven", {0, 0}, {1, 1}, "Default", 1);
    Push(RawPointerEvent::Kind::Down, ScreenOf({0, 0}));
    engine.Step(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"Oven.down"}));
    // Still inside the oven, which reaches 0.5 each way, so the lift also counts as a click, heard
    // after the up.
    Push(RawPointerEvent::Kind::Up, ScreenOf({0.2f, 0.2f}));
    engine.Step(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"Oven.down", "Oven.up", "Oven.click"}));

    heard.clear();
    Push(RawPointerEvent::Kind::Down, ScreenOf({0, 0}));
    engine.Step(1.0 / 60);
    // The oven, which took the press, still hears the up but no click. The counter hears nothing,
    // as it was never pressed.
    Push(RawPointerEvent::Kind::Up, ScreenOf({1.5f, 0}));  // lifted over the counter, not the oven
    engine.Step(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"Oven.down", "Oven.up"}));
}

TEST_F(ColliderInputTest, ScriptedTapPressesTheColliderAndLiftsTwoFramesLater) {
    BoxCollider2D& oven = Box("Oven", {2, 1}, {1, 1});
    auto* log = engine.CreateObject("Log").AddComponent<PhaseLog>();
    std::string error;
    ASSERT_TRUE(engine.Service<PointerSimulator>()->TapObject(oven.gameObject(), error)) << error;
    // The tap takes three frames; the fourth shows that no touch is left after the lift.
    for (int i = 0; i < 4; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(log->phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_EQ(log->mouse, (std::vector<std::string>{"downheld", "held", "up"}));
    // The mouse position stays where the touch ended, even with no touch left.
    EXPECT_EQ(Input::Current()->MousePosition(), Camera::Main()->WorldToScreen({2, 1}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Oven.down", "Oven.up", "Oven.click"}));
}

TEST_F(ColliderInputTest, ScriptedTapAimsPastWhatCoversTheCentreAndFailsWhenAllIsCovered) {
    BoxCollider2D& counter = Box("Counter", {0, 0}, {4, 4}, "Default", 0);
    // Covers the counter's centre but leaves a rim free, so the tap has to find a point there.
    Box("Lid", {0, 0}, {1, 1}, "Default", 1);
    auto* simulator = engine.Service<PointerSimulator>();
    std::string error;
    ASSERT_TRUE(simulator->TapObject(counter.gameObject(), error)) << error;
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(heard.front(), "Counter.down");

    // Larger than the counter and above it, so no free point is left. The error names what is in
    // the way.
    Box("Cloth", {0, 0}, {5, 5}, "Default", 2);
    EXPECT_FALSE(simulator->TapObject(counter.gameObject(), error));
    EXPECT_NE(error.find("Cloth"), std::string::npos) << error;
    EXPECT_FALSE(simulator->TapObject(engine.CreateObject("Nothing"), error));
    EXPECT_NE(error.find("collider"), std::string::npos) << error;
}

TEST_F(ColliderInputTest, ScriptedDragMovesInReferenceUnitsScaledToTheWindow) {
    // Half of 1920 by 1080 each way, so the drag's (200, 100) becomes pixel (100, 50) and (1000,
    // 500) becomes (500, 250).
    engine.Service<Screen>()->Set(960, 540, 160);
    auto* log = engine.CreateObject("Log").AddComponent<PhaseLog>();
    engine.Service<PointerSimulator>()->Drag({200, 100}, {1000, 500}, 0.5);
    // Runs far longer than the drag, to show that nothing follows the lift. A step of 0.125 is
    // exact in binary, so four of them make exactly 0.5 and the frame count can't drift.
    for (int i = 0; i < 60; ++i) engine.Step(0.125);
    ASSERT_GE(log->phases.size(), 4u);
    EXPECT_EQ(log->phases.front(), TouchPhase::Began);
    EXPECT_EQ(log->positions.front(), (Vec2{100, 50}));
    EXPECT_EQ(log->phases[1], TouchPhase::Moved);
    EXPECT_EQ(log->phases.back(), TouchPhase::Ended);
    EXPECT_EQ(log->positions.back(), (Vec2{500, 250}));
    // Half a second of 1/8 s frames: four moves after the press, then the lift.
    EXPECT_EQ(log->phases.size(), 6u);
}

}  // namespace
}  // namespace engine
