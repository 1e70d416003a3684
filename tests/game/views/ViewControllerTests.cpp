/*
 * Checks how views open, close, slide and report to their manager, by stepping simulated time and
 * looking just before and just after a change is due. Views are made by the ViewWorld fixture and
 * driven either through the manager or directly, which separates the manager's queue and arrival
 * check from the view's own hooks, fader and positions. The off-screen places are computed from
 * the camera, so several tests replace or resize it. Tests that loop over cases destroy their
 * views and run a frame, because the fixture's world is shared between the cases.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/FadingGroup.h"
#include "game/frame/views/UIAnimatedComponent.h"
#include "game/frame/views/ViewControllerCheck.h"
#include "tests/game/views/ViewTestWorld.h"

namespace Brisolo::views_test {
namespace {

using ViewControllerTest = ViewWorld;

// The slide moves the content object, not the view's root, so positions are read from the content.
engine::Vec2 ContentPosition(ViewController& view) {
    return view.viewContent->GetComponent<engine::RectTransform>()->AnchoredPosition();
}

// The checks at 0.75 s and 0.85 s enclose the 0.8 s slide. Until it ends the view counts as open
// and its content buttons are off; afterwards they are on again for the next opening.
TEST_F(ViewControllerTest, TheDefaultCloseSlidesForPointEightSecondsThenRunsItsCallback) {
    auto& a = MakeView<ViewsTestA>("A");
    manager->PopViewController<ViewsTestA>();
    // Lets the opening slide finish, so that the times below belong to the close alone.
    RunFor(0.5);
    int callbacks = 0;
    manager->CloseViewController<ViewsTestA>(true, [&] { ++callbacks; });
    EXPECT_FALSE(ContentButton(a).enabled());
    RunFor(0.75);
    EXPECT_TRUE(a.IsViewOpenned());
    EXPECT_EQ(callbacks, 0);
    RunFor(0.1);
    EXPECT_FALSE(a.IsViewOpenned());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(a.viewContent->activeSelf());
    EXPECT_FALSE(a.fader->activeSelf());
    EXPECT_TRUE(ContentButton(a).enabled());
    // A further second shows that the callback does not run again.
    RunFor(1.0);
    EXPECT_EQ(callbacks, 1);
}

// The callback belongs to the animated close: without animation it is dropped, with or without the
// delay.
TEST_F(ViewControllerTest, ClosesWithoutAnimationNeverRunTheCallback) {
    struct Case {
        const char* name;
        bool closewithDelay;
        // A negative value means that the view closes within the call; the middle check is skipped
        // and closedBy is not read.
        double openAfter;  // still open at this time
        double closedBy;
    };
    for (const Case& c : {Case{"at once", false, -1, 0}, Case{"with delay", true, 0.3, 0.4}}) {
        SCOPED_TRACE(c.name);
        auto& view = MakeView<ViewsTestA>(std::string("View ") + c.name);
        view.OpenView();
        int callbacks = 0;
        // The first argument turns the animation off, the last one asks for the delay. The delayed
        // close must fall between 0.3 s and 0.4 s.
        view.CloseView(
            false, [&] { ++callbacks; }, c.closewithDelay);
        if (c.openAfter >= 0) {
            RunFor(c.openAfter);
            EXPECT_TRUE(view.IsViewOpenned());
            RunFor(c.closedBy - c.openAfter);
        }
        EXPECT_FALSE(view.IsViewOpenned());
        EXPECT_FALSE(view.viewContent->activeSelf());
        // Longer than the 0.8 s slide, so a callback that came late would be noticed.
        RunFor(1.0);
        EXPECT_EQ(callbacks, 0);
        engine.Destroy(&view.gameObject());
        Frames(1);
    }
}

TEST_F(ViewControllerTest, HooksRunInOrderAndTheViewCountsAsOpenFromTheStartOfItsSlide) {
    auto& a = MakeView<ViewsTestA>("A");
    Frames(1);
    // Cleared after this check, so that the later lists hold just the hooks of one opening or
    // closing.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"OnAwake", "OnStart"}));
    a.calls.clear();

    a.OpenView();
    EXPECT_TRUE(a.IsViewOpenned());
    // Both hooks run inside OpenView, before any frame: OnOpen marks the start of the slide, and
    // OnAnimationEnd its end.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"OnStartOpenAnimation", "OnOpen"}));
    RunFor(0.25);  // the manager's open time is 0.2 s
    EXPECT_EQ(a.calls.back(), "OnAnimationEnd");
    const engine::Vec2 placed = ContentPosition(a);
    EXPECT_NEAR(placed.x, 100, 1e-3);
    EXPECT_NEAR(placed.y, 50, 1e-3);

    a.calls.clear();
    a.CloseView();
    RunFor(1.0);
    // A close has no OnAnimationEnd; OnClose is its last hook.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"OnStartCloseAnimation", "OnClose"}));

    a.calls.clear();
    a.animated = false;
    a.OpenView();
    // Without animation neither animation hook runs, and the content is in place as soon as
    // OpenView returns.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"OnOpen"}));
    EXPECT_NEAR(ContentPosition(a).x, 100, 1e-3);
}

// Only the coordinate along the direction changes. From the resting place (100, 50), Left gives x
// = 100 - 1558.8889 = -1458.8889 and Right 1658.8889; Up gives y = 50 - 1355 = -1305 and Down
// 1405. Note that Up lies at the smaller y.
TEST_F(ViewControllerTest, TheOffScreenPlaceLiesBeyondTheEdgeOfTheDirection) {
    // Camera at the origin, half height 5 at 16:9: the top-right corner is (8.889, 5).
    camera->orthographicSize = 5;
    struct Case {
        UITweenDirection direction;
        engine::Vec2 expected;
    };
    // The camera's share is its half width, 5 * 16 / 9 = 8.8889; in the line below it is the half
    // height 5.
    const float across = 8.8889f + 800 + 750;
    const float along = 5 + 600 + 750;
    for (const Case& c :
         {Case{UITweenDirection::Left, {100 - across, 50}}, Case{UITweenDirection::Right, {100 + across, 50}},
          Case{UITweenDirection::Up, {100, 50 - along}}, Case{UITweenDirection::Down, {100, 50 + along}}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Options options;
        options.direction = c.direction;
        auto& view = MakeView<ViewsTestA>("View", options);
        Frames(1);  // the camera is looked up when the view starts
        const engine::Vec2 offScreen = view.GetTeweenPosition();
        EXPECT_NEAR(offScreen.x, c.expected.x, 1e-2);
        EXPECT_NEAR(offScreen.y, c.expected.y, 1e-2);
        engine.Destroy(&view.gameObject());
        Frames(1);
    }
}

// The start-up scene's camera goes with that scene; the first slide after it uses the camera of the
// scene loaded since, and only with no camera at all does a slide start from the origin.
TEST_F(ViewControllerTest, AfterItsCameraIsGoneTheNextPlaceUsesTheCameraThereThen) {
    auto& a = MakeView<ViewsTestA>("A");
    Frames(1);
    engine.Destroy(&camera->gameObject());
    Frames(1);
    // The destroyed camera must not be used any more; with none left the place falls back to the
    // origin.
    EXPECT_EQ(a.GetTeweenPosition(), (engine::Vec2{0, 0}));
    engine.CreateObject("New Camera").AddComponent<engine::Camera>();
    // No frame runs after the new camera is made, so the lookup happens inside this call and does
    // not wait for another start step.
    EXPECT_NEAR(a.GetTeweenPosition().x, 100 - (8.8889f + 800 + 750), 1e-2);
}

TEST_F(ViewControllerTest, TheFirstOpenAfterTheCameraChangedSlidesInFromOffScreen) {
    auto& a = MakeView<ViewsTestA>("A");
    Frames(1);
    engine.Destroy(&camera->gameObject());
    Frames(1);
    engine.CreateObject("New Camera").AddComponent<engine::Camera>();
    a.OpenView();
    // One frame is enough to put the content on its way but too short to finish the slide, so a
    // negative x proves that it began off-screen.
    Frames(1);
    EXPECT_LT(ContentPosition(a).x, 0);  // on its way in from the left, not already in place
    RunFor(1.5);
    EXPECT_NEAR(ContentPosition(a).x, 100, 1e-3);
}

// The name selects the kind: Fader stops at half opacity, FaderBack becomes opaque and sets
// isFaderWithBackground.
TEST_F(ViewControllerTest, TheFaderIsFoundByNameAndFadesToItsKindOfOpacity) {
    struct Case {
        const char* faderName;
        bool background;
        float alpha;
    };
    for (const Case& c : {Case{"Fader", false, 0.5f}, Case{"FaderBack", true, 1.0f}}) {
        SCOPED_TRACE(c.faderName);
        Options options;
        options.faderName = c.faderName;
        auto& view = MakeView<ViewsTestA>("View", options);
        ASSERT_TRUE(view.fader);
        EXPECT_EQ(view.isFaderWithBackground, c.background);
        view.OpenView();
        // The fader object is switched on within OpenView; its opacity then rises over the next
        // frames and has arrived by 0.4 s.
        EXPECT_TRUE(view.fader->activeSelf());
        RunFor(0.4);
        EXPECT_NEAR(view.faderGroup->alpha, c.alpha, 1e-4);
        view.CloseView(false);
        // A close without animation switches the fader off at once instead of fading it out.
        EXPECT_FALSE(view.fader->activeSelf());
        engine.Destroy(&view.gameObject());
        Frames(1);
    }
    Options none;
    // Any object under a name that is not recognised is ignored, and the view simply has no fader.
    none.faderName = "Backdrop";
    EXPECT_FALSE(MakeView<ViewsTestA>("Plain", none).fader);
}

// EnableContentButtons is static and works on a plain object tree, so no view is needed here.
TEST_F(ViewControllerTest, ContentButtonsBelowTheRootAreSwitchedButNotTheRootsOwn) {
    engine::SceneObject& root = engine.CreateObject("Root");
    auto* own = root.AddComponent<engine::Button>();
    engine::SceneObject& hidden = engine.CreateObject("Hidden", &root);
    // Deep sits under an inactive parent. A search through active objects alone would miss it and
    // leave its button in the wrong state.
    hidden.SetActive(false);
    auto* deep = engine.CreateObject("Deep", &hidden).AddComponent<engine::Button>();
    auto* child = engine.CreateObject("Child", &root).AddComponent<engine::Button>();
    ViewController::EnableContentButtons(root, false);
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(deep->enabled());
    EXPECT_FALSE(child->enabled());
    ViewController::EnableContentButtons(root, true);
    EXPECT_TRUE(deep->enabled());
    EXPECT_TRUE(child->enabled());
}

// An arrival needs two things: no view open any more, and the hub shown. The second and third
// cases each take one of them away.
TEST_F(ViewControllerTest, ArrivalAtTheLobbyIsRaisedOnceOneFrameAfterTheLastClose) {
    struct Case {
        const char* name;
        bool hudShown;
        bool closeBoth;
        int expected;
    };
    for (const Case& c : {Case{"last view closes", true, true, 1}, Case{"another view stays", true, false, 0},
                          Case{"hub hidden", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        hud->IsEnabled = c.hudShown;
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        arrivals = 0;
        auto& a = MakeView<ViewsTestA>("A");
        auto& b = MakeView<ViewsTestB>("B");
        manager->PopViewController<ViewsTestA>();
        manager->PopViewController<ViewsTestB>();
        manager->CloseViewController<ViewsTestA>();
        if (c.closeBoth) manager->CloseViewController<ViewsTestB>();
        // Steps single frames to stop on the very frame in which A closes; RunFor could pass it
        // and hide the one-frame gap. The limit of 120 keeps a view that never closes from hanging
        // the test.
        for (int frame = 0; frame < 120 && a.IsViewOpenned(); ++frame) Frames(1);
        ASSERT_FALSE(a.IsViewOpenned());
        EXPECT_EQ(arrivals, 0);
        Frames(1);
        EXPECT_EQ(arrivals, c.expected);
        // Shows that the arrival is neither repeated nor merely late in the cases that expect
        // none.
        RunFor(1.0);
        EXPECT_EQ(arrivals, c.expected);
        engine.Destroy(&a.gameObject());
        engine.Destroy(&b.gameObject());
        Frames(1);
    }
}

TEST_F(ViewControllerTest, TheArrivalWaitsForAViewThatOpensInTheMeantime) {
    MakeView<ViewsTestA>("A");
    auto& b = MakeView<ViewsTestB>("B");
    manager->PopViewController<ViewsTestA>();
    // A is still open, so B is queued here and does not open yet.
    manager->OpenViewController<ViewsTestB>();
    manager->CloseViewController<ViewsTestA>(false);
    Frames(1);  // the queue opens B before the arrival check looks
    EXPECT_TRUE(b.IsViewOpenned());
    EXPECT_EQ(arrivals, 0);
    manager->CloseViewController<ViewsTestB>(false);
    Frames(1);
    // One arrival in total: the close of A was not saved up and added to that of B.
    EXPECT_EQ(arrivals, 1);
}

// A controller on a deactivated object counts as missing, just like a type that was never made;
// both log the same error.
TEST_F(ViewControllerTest, TheMissingControllerCheckWantsAnActiveController) {
    int missingLines = 0;
    const auto listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        // The whole line is compared, so a change in the logged wording makes the count stay at 0.
        if (level == engine::LogLevel::Error &&
            line == "Missing ViewController! Target ViewController object may be deactivated")
            ++missingLines;
    });
    auto& a = MakeView<ViewsTestA>("A");
    EXPECT_TRUE(HasActiveViewController<ViewsTestA>());
    EXPECT_EQ(missingLines, 0);
    a.gameObject().SetActive(false);
    EXPECT_FALSE(HasActiveViewController<ViewsTestA>());
    EXPECT_FALSE(HasActiveViewController<ViewsTestB>());
    EXPECT_EQ(missingLines, 2);
    // The listener refers to a local variable, so it has to be removed before the test returns.
    engine::Log::RemoveListener(listener);
}

// The element uses its own direction, offset and times. Its off-screen x is the resting 10 plus
// the camera's half width 8.8889, its width 200 and its offset 40, which makes 258.8889.
TEST_F(ViewControllerTest, AnAnimatedElementSlidesInAndOutByItsOwnSettings) {
    engine::SceneObject& element = engine.CreateObject("Element");
    auto* rect = element.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({10, 20});
    auto* animated = element.AddComponent<UIAnimatedComponent>();
    animated->tweenDirection = UITweenDirection::Right;
    animated->tweenOfsset = 40;
    animated->showTweenTime = 0.3f;
    animated->hideTweenTime = 0.3f;
    Frames(1);

    int shown = 0;
    animated->Show(true, [&] { ++shown; });
    // Show moves the element to its off-screen place within the call; isEnable stays false until
    // the slide of 0.3 s has ended.
    EXPECT_NEAR(rect->AnchoredPosition().x, 10 + 8.8889f + 200 + 40, 1e-2);
    EXPECT_FALSE(animated->isEnable);
    RunFor(0.4);
    EXPECT_TRUE(animated->isEnable);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(rect->AnchoredPosition().x, 10, 1e-3);

    int hidden = 0;
    // Without animation Hide does everything in the call: the element is inactive and already at
    // its off-screen place, and the callback is dropped, as with views.
    animated->Hide(false, [&] { ++hidden; });
    EXPECT_FALSE(element.activeSelf());
    EXPECT_FALSE(animated->isEnable);
    EXPECT_NEAR(rect->AnchoredPosition().x, 10 + 8.8889f + 200 + 40, 1e-2);
    RunFor(0.4);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace Brisolo::views_test
