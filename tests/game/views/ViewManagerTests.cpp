/*
 * Drives the view manager through open, pop, force-open and close requests and checks which
 * controllers show, which requests still wait and which pop-up sounds were played. Tests build
 * controllers through the ViewWorld fixture, issue requests by type or by class name, then step
 * the engine so that the queue and the animations can move on. The recording manager's sound list,
 * the hooks noted by each controller and the fixture's arrival counter are the evidence read
 * afterwards. A controller has to exist before it is requested, since a request for a class
 * without one opens nothing.
 */
#include <gtest/gtest.h>

#include "tests/game/views/ViewTestWorld.h"

namespace Brisolo::views_test {
namespace {

using ViewManagerTest = ViewWorld;

TEST_F(ViewManagerTest, QueuedRequestsWaitForTheOpenViewAndTheNewestOpensFirst) {
    auto& a = MakeView<ViewsTestA>("A");
    auto& b = MakeView<ViewsTestB>("B");
    auto& c = MakeView<ViewsTestC>("C");
    manager->OpenViewController<ViewsTestA>();
    // An open request is taken up by a frame, not inside the call, so one step is needed before A
    // counts as open.
    Frames(1);
    ASSERT_TRUE(a.IsViewOpenned());
    EXPECT_EQ(manager->Count(kIn), 1);

    manager->OpenViewController<ViewsTestB>();
    manager->OpenViewController<ViewsTestC>();
    RunFor(0.5);
    EXPECT_FALSE(b.IsViewOpenned());
    EXPECT_FALSE(c.IsViewOpenned());

    manager->CloseViewController<ViewsTestA>();
    // Sixty frames cover both the end of A's closing and the opening of the next queued view.
    RunFor(1.0);
    EXPECT_FALSE(a.IsViewOpenned());
    EXPECT_TRUE(c.IsViewOpenned());
    EXPECT_FALSE(b.IsViewOpenned());

    manager->CloseViewController<ViewsTestC>();
    RunFor(1.0);
    EXPECT_TRUE(b.IsViewOpenned());
    EXPECT_FALSE(c.IsViewOpenned());
    // A, C and B have each opened once, which makes three; only A and C were closed.
    EXPECT_EQ(manager->Count(kIn), 3);
    EXPECT_EQ(manager->Count(kOut), 2);
}

TEST_F(ViewManagerTest, PopOpensAtOnceOnTopOfAnOpenView) {
    auto& a = MakeView<ViewsTestA>("A");
    auto& b = MakeView<ViewsTestB>("B");
    manager->PopViewController<ViewsTestA>(std::any(7));
    // No frame has run since the pop, so the view must have opened inside the call.
    ASSERT_TRUE(a.IsViewOpenned());
    EXPECT_EQ(std::any_cast<int>(a.parameter), 7);

    manager->PopViewController<ViewsTestB>();
    EXPECT_TRUE(b.IsViewOpenned());
    EXPECT_TRUE(a.IsViewOpenned());
    EXPECT_TRUE(manager->IsViewOpened<ViewsTestA>());
    EXPECT_TRUE(manager->IsViewOpened<ViewsTestB>());
    EXPECT_EQ(manager->Count(kIn), 2);
}

TEST_F(ViewManagerTest, ForceOpenClosesEveryOpenViewSilentlyAndOpensTheFrameAfterTheyEnd) {
    auto& a = MakeView<ViewsTestA>("A");
    auto& b = MakeView<ViewsTestB>("B");
    auto& c = MakeView<ViewsTestC>("C");
    manager->PopViewController<ViewsTestA>();
    manager->PopViewController<ViewsTestB>();
    RunFor(0.5);

    // The text is wrapped as a std::string because std::any keeps the exact type: a bare literal
    // would be held as const char* and the any_cast below would throw.
    manager->ForceOpenViewController<ViewsTestC>(std::any(std::string("forced")));
    EXPECT_EQ(manager->Count(kOut), 0);
    // After 45 frames both closings are still under way, and a closing view counts as open until
    // its animation ends.
    RunFor(0.75);
    EXPECT_TRUE(a.IsViewOpenned());
    EXPECT_TRUE(b.IsViewOpenned());
    EXPECT_FALSE(c.IsViewOpenned());

    // Stays -1 until both views are closed, becomes 0 on the frame that first sees this, and goes
    // up on later frames. The increment comes before the check, so the closing frame itself isn't
    // counted: C opening on the very next frame gives 1, in the same frame 0.
    int framesAfterBothClosed = -1;
    for (int frame = 0; frame < 30 && !c.IsViewOpenned(); ++frame) {
        Frames(1);
        if (framesAfterBothClosed >= 0) ++framesAfterBothClosed;
        if (framesAfterBothClosed < 0 && !a.IsViewOpenned() && !b.IsViewOpenned()) framesAfterBothClosed = 0;
    }
    EXPECT_TRUE(c.IsViewOpenned());
    EXPECT_EQ(framesAfterBothClosed, 1);
    EXPECT_EQ(std::any_cast<std::string>(c.parameter), "forced");
    EXPECT_EQ(manager->Count(kOut), 0);
}

TEST_F(ViewManagerTest, RequestsForAnUnregisteredClassDoNothing) {
    auto& a = MakeView<ViewsTestA>("A");
    manager->PopViewController("NoSuchViewController");
    manager->OpenViewController("NoSuchViewController");
    manager->ForceOpenViewController("NoSuchViewController");
    manager->CloseViewController("NoSuchViewController");
    // Gives a wrongly queued request the chance to show itself before the checks.
    Frames(2);
    EXPECT_FALSE(manager->HasAnyViewOpened());
    EXPECT_EQ(manager->PendingRequestCount(), 0u);
    EXPECT_EQ(manager->Count(kIn) + manager->Count(kOut), 0);

    // The class's name reaches the same controller as its type.
    manager->OpenViewController("ViewsTestA");
    Frames(1);
    EXPECT_TRUE(a.IsViewOpenned());
    EXPECT_EQ(manager->GetViewController("ViewsTestA"), &a);
}

TEST_F(ViewManagerTest, ClosingAClosedViewStillSoundsAndRunsTheCloseSteps) {
    auto& a = MakeView<ViewsTestA>("A");
    // Drops the hooks noted while the view was made, so the list holds only what the close causes.
    a.calls.clear();
    manager->CloseViewController<ViewsTestA>(false);
    EXPECT_EQ(manager->Count(kOut), 1);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"OnClose"}));
    Frames(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ViewManagerTest, AStaleRequestForAnUnloadedControllerPopsWithTheSoundAndOpensNothing) {
    // A lives in a scene of its own, so unloading that scene takes A away and leaves B and the
    // manager alone.
    engine::Scene& restaurant = engine.CreateScene("Restaurant");
    Options inRestaurant;
    inRestaurant.scene = &restaurant;
    MakeView<ViewsTestA>("A", inRestaurant);
    auto& b = MakeView<ViewsTestB>("B");
    manager->PopViewController<ViewsTestB>();
    // B is open, so this request stays queued and outlasts its controller.
    manager->OpenViewController<ViewsTestA>();
    engine.UnloadSceneNow(restaurant);
    EXPECT_EQ(manager->GetViewController<ViewsTestA>(), nullptr);

    manager->CloseViewController<ViewsTestB>();
    RunFor(1.0);
    EXPECT_FALSE(b.IsViewOpenned());
    EXPECT_FALSE(manager->HasAnyViewOpened());
    EXPECT_EQ(manager->PendingRequestCount(), 0u);
    EXPECT_EQ(manager->Count(kIn), 2);  // the pop of B, then the stale request
}

TEST_F(ViewManagerTest, ADuplicateThatNeverRegisteredLeavesTheRegisteredControllerInPlace) {
    auto& first = MakeView<ViewsTestA>("First");
    auto& duplicate = MakeView<ViewsTestA>("Duplicate");
    ASSERT_EQ(manager->GetViewController<ViewsTestA>(), &first);

    // The duplicate has the same class as the registered controller, so a removal that went by
    // class alone would wrongly drop the first one.
    engine.Destroy(&duplicate.gameObject());
    Frames(1);
    EXPECT_EQ(manager->GetViewController<ViewsTestA>(), &first);
    EXPECT_EQ(manager->GetSubscribedViewControllers(), (std::vector<ViewController*>{&first}));
}

TEST_F(ViewManagerTest, ADestroyedControllerRunsItsDestroyStepAndLeavesTheRegistry) {
    auto& first = MakeView<ViewsTestA>("First");
    int destroySteps = 0;
    first.destroyHooks = &destroySteps;
    engine.Destroy(&first.gameObject());
    Frames(1);
    EXPECT_EQ(destroySteps, 1);
    EXPECT_EQ(manager->GetViewController<ViewsTestA>(), nullptr);
    EXPECT_TRUE(manager->GetSubscribedViewControllers().empty());

    // No stale entry keeps the next controller of the class out.
    auto& second = MakeView<ViewsTestA>("Second");
    EXPECT_EQ(manager->GetViewController<ViewsTestA>(), &second);
    manager->OpenViewController<ViewsTestA>();
    Frames(1);
    EXPECT_TRUE(second.IsViewOpenned());
}

TEST_F(ViewManagerTest, SubscribedControllersComeInRegistryOrder) {
    auto& b = MakeView<ViewsTestB>("B");
    auto& a = MakeView<ViewsTestA>("A");
    auto& c = MakeView<ViewsTestC>("C");
    // The controllers are made out of alphabetical order, so a list sorted by name would fail
    // here.
    EXPECT_EQ(manager->GetSubscribedViewControllers(), (std::vector<ViewController*>{&b, &a, &c}));
}

}  // namespace
}  // namespace Brisolo::views_test
