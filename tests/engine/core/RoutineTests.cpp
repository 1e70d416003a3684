/*
 * Tests component routines, coroutines that suspend on frames, seconds, conditions, the end of a
 * frame or another routine. Runner's routines append to resumedOn when they run on, mostly the
 * current frame number, and the tests step the engine by 1/60 s and compare that list. The engine
 * counts frames from 0 before the first step, so the numbers read directly as "resumed in frame
 * n". Some tests also check that no live routine is left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class Runner : public Component {
    ENGINE_COMPONENT(Runner, Component)
public:
    // Holds frame numbers, or fixed markers such as 100 and 200 where a test cares about order and
    // not about time.
    std::vector<std::uint64_t> resumedOn;

    Routine WaitFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            resumedOn.push_back(Time::FrameCount());
        }
    }
    Routine WaitScaled(double seconds) {
        co_await Seconds(seconds);
        resumedOn.push_back(Time::FrameCount());
    }
    Routine WaitReal(double seconds) {
        co_await RealSeconds(seconds);
        resumedOn.push_back(Time::FrameCount());
    }
    Routine Child() {
        co_await NextFrame();
        resumedOn.push_back(100);
    }
    Routine Parent() {
        co_await Child();
        resumedOn.push_back(200);
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("routine failed on purpose");
    }
    Routine CatchesChildFailure() {
        try {
            // The child throws one frame later, after suspending, so the exception has to be
            // carried back to this await to be caught.
            co_await Failing();
        } catch (const std::runtime_error&) {
            resumedOn.push_back(999);
        }
    }
    Routine Immediate() {
        resumedOn.push_back(Time::FrameCount());
        co_return;
    }
    Routine StopsItself() {
        co_await NextFrame();
        // Stopping does not cut off the code that is running: the 1 is still recorded, and the
        // routine ends at its next await, so the 2 is not.
        StopAllRoutines();
        resumedOn.push_back(1);
        co_await NextFrame();
        resumedOn.push_back(2);
    }
    Routine NextThenEndOfFrame() {
        co_await NextFrame();
        co_await EndOfFrame();
        resumedOn.push_back(Time::FrameCount());
    }
    Routine WaitEndsOfFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await EndOfFrame();
            resumedOn.push_back(Time::FrameCount());
        }
    }
    Routine WaitUntil(const bool* flag) {
        // The lambda copies the pointer, not the flag, so it sees later changes; the caller's bool
        // must outlive the wait.
        auto ready = Until([flag] { return *flag; });
        co_await ready;
        resumedOn.push_back(Time::FrameCount());
    }
    Routine WaitWhileNot(const bool* flag) {
        auto busy = While([flag] { return !*flag; });
        co_await busy;
        resumedOn.push_back(Time::FrameCount());
    }
};
ENGINE_REGISTER_COMPONENT(Runner) {}

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    Runner& runner = *engine.CreateObject("R").AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

TEST_F(RoutineTest, BodyRunsAtOnceAndResumesOnALaterFrameOnly) {
    runner.StartRoutine(runner.Immediate());
    // No step has been taken, so the 0 shows that StartRoutine ran the body itself.
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{0});
    runner.resumedOn.clear();
    Frames(1);
    runner.StartRoutine(runner.WaitFrames(2));  // started after frame 1
    EXPECT_TRUE(runner.resumedOn.empty());
    Frames(2);
    // Started between frames 1 and 2, the routine first resumes in frame 2.
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealOnesGoOn) {
    runner.StartRoutine(runner.WaitScaled(0.5));
    runner.StartRoutine(runner.WaitReal(0.5));
    engine.GetTime().SetTimeScale(0);
    Frames(60);
    // Real time reaches 0.5 s in frame 30. The scaled wait has gained nothing in 60 frames,
    // because the scale was 0 from the first of them.
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{30});
    engine.GetTime().SetTimeScale(1);
    Frames(30);
    // With the scale back at 1, the scaled wait needs its full 30 frames, counted from 60, and
    // ends in frame 90.
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{30, 90}));
}

TEST_F(RoutineTest, SecondsWaitResumesOnTheFrameTheTimeHasPassed) {
    runner.StartRoutine(runner.WaitScaled(1.0));
    // 59 frames are about 0.983 s, one frame short of the full second.
    Frames(59);
    EXPECT_TRUE(runner.resumedOn.empty());
    Frames(1);
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{60});
}

TEST_F(RoutineTest, AwaitingARoutineResumesAfterItEnds) {
    runner.StartRoutine(runner.Parent());
    Frames(1);
    // Parent goes on in the same frame in which its child ends; one step is enough for both
    // markers.
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{100, 200}));
}

TEST_F(RoutineTest, ExceptionsAreRethrownIntoTheAwaiterOrLoggedAndTheRoutineEnds) {
    runner.StartRoutine(runner.CatchesChildFailure());
    // Nothing awaits this one, so its exception must not escape from Step.
    runner.StartRoutine(runner.Failing());
    Frames(3);
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{999});
    EXPECT_EQ(engine.Routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopOwnedRoutines) {
    runner.StartRoutine(runner.WaitFrames(5));
    Frames(1);
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);
    Frames(3);
    // Had switching the object back on revived the routine, frames 2 to 4 would be listed too.
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{1});
    runner.StartRoutine(runner.WaitFrames(5));
    engine.Destroy(&runner.gameObject());
    Frames(2);
    EXPECT_EQ(engine.Routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfSafely) {
    runner.StartRoutine(runner.StopsItself());
    Frames(3);
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{1});
}

TEST_F(RoutineTest, EndOfFrameResumesAtTheEndOfTheFrameItWasAwaitedInOrTheNext) {
    runner.StartRoutine(runner.NextThenEndOfFrame());  // resumes in frame 1's routines, then its end
    runner.StartRoutine(runner.WaitEndsOfFrames(2));   // awaited outside a frame: frame 1, then 2
    Frames(1);
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{1, 1}));
    Frames(2);
    // The first routine has ended, so frame 2 adds a single entry, and frame 3 adds none.
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{1, 1, 2}));
}

TEST(RoutineWaitTest, UntilAndWhileCheckTheirConditionOncePerLaterFrame) {
    struct Case {
        const char* name;
        bool waitUntil;  // Until(flag) or While(!flag)
        bool flagAtStart;
        // Steps taken while the flag is still false. With 3, the flag flips before frame 4, which
        // is then the frame of resumption.
        int framesBeforeFlip;
        std::vector<std::uint64_t> resumedOn;
    };
    const Case cases[] = {
        {"Until, true at once: not before the next frame", true, true, 0, {1}},
        {"While, false at once: not before the next frame", false, true, 0, {1}},
        {"Until waits for its flag", true, false, 3, {4}},
        {"While waits for its flag", false, false, 3, {4}},
    };
    for (const Case& c : cases) {
        Engine fresh;
        Runner& waiter = *fresh.CreateObject("W").AddComponent<Runner>();
        bool flag = c.flagAtStart;
        waiter.StartRoutine(c.waitUntil ? waiter.WaitUntil(&flag) : waiter.WaitWhileNot(&flag));
        // Even a condition that already holds must not let the routine run on inside StartRoutine.
        EXPECT_TRUE(waiter.resumedOn.empty()) << c.name;
        for (int i = 0; i < c.framesBeforeFlip; ++i) fresh.Step(kFrame);
        EXPECT_TRUE(waiter.resumedOn.empty()) << c.name;
        flag = true;
        fresh.Step(kFrame);
        // The extra step would expose a routine that resumed a frame late or more than once.
        fresh.Step(kFrame);
        EXPECT_EQ(waiter.resumedOn, c.resumedOn) << c.name;
    }
}

}  // namespace
}  // namespace engine
