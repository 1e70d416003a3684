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
    std::vector<std::uint64_t> resumedOn;
    int calls = 0;
    std::vector<int> intCalls;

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
        StopAllRoutines();
        resumedOn.push_back(1);
        co_await NextFrame();
        resumedOn.push_back(2);
    }
    void Count() { ++calls; }
    void CountInt(int v) { intCalls.push_back(v); }
};
ENGINE_REGISTER_COMPONENT(Runner) {
    type.Method("Count", &Runner::Count);
    type.Method("CountInt", &Runner::CountInt);
}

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
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{0});
    runner.resumedOn.clear();
    Frames(1);
    runner.StartRoutine(runner.WaitFrames(2));  // started after frame 1
    EXPECT_TRUE(runner.resumedOn.empty());
    Frames(2);
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealOnesGoOn) {
    runner.StartRoutine(runner.WaitScaled(0.5));
    runner.StartRoutine(runner.WaitReal(0.5));
    engine.GetTime().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{30});
    engine.GetTime().SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{30, 90}));
}

TEST_F(RoutineTest, SecondsWaitResumesOnTheFrameTheTimeHasPassed) {
    runner.StartRoutine(runner.WaitScaled(1.0));
    Frames(59);
    EXPECT_TRUE(runner.resumedOn.empty());
    Frames(1);
    EXPECT_EQ(runner.resumedOn, std::vector<std::uint64_t>{60});
}

TEST_F(RoutineTest, AwaitingARoutineResumesAfterItEnds) {
    runner.StartRoutine(runner.Parent());
    Frames(1);
    EXPECT_EQ(runner.resumedOn, (std::vector<std::uint64_t>{100, 200}));
}

TEST_F(RoutineTest, ExceptionsAreRethrownIntoTheAwaiterOrLoggedAndTheRoutineEnds) {
    runner.StartRoutine(runner.CatchesChildFailure());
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

TEST_F(RoutineTest, ZeroSecondInvokeFiresOnTheNextFrame) {
    runner.Invoke("Count", 0);
    EXPECT_EQ(runner.calls, 0);
    Frames(1);
    EXPECT_EQ(runner.calls, 1);
}

TEST_F(RoutineTest, PendingInvokesOfOneNameAreIndependentAndCancelTogether) {
    runner.Invoke("Count", 0.1f);
    runner.Invoke("Count", 0.2f);
    EXPECT_TRUE(runner.IsInvoking("Count"));
    Frames(13);
    EXPECT_EQ(runner.calls, 2);
    runner.Invoke("Count", 0.1f);
    runner.Invoke("Count", 0.2f);
    runner.CancelInvoke("Count");
    EXPECT_FALSE(runner.IsInvoking("Count"));
    Frames(20);
    EXPECT_EQ(runner.calls, 2);
}

TEST_F(RoutineTest, InvokesKeepRunningWhileDisabledAndCarryTheirArgument) {
    runner.Invoke("CountInt", 0.05f, 7);
    runner.SetEnabled(false);
    Frames(5);
    EXPECT_EQ(runner.intCalls, std::vector<int>{7});
}

TEST_F(RoutineTest, UnknownMethodNamesAreRefused) {
    runner.Invoke("NoSuchMethod", 0);
    EXPECT_FALSE(runner.IsInvoking("NoSuchMethod"));
    EXPECT_FALSE(runner.CallMethod("NoSuchMethod"));
    EXPECT_TRUE(runner.CallMethod("CountInt", std::string("12")));
    EXPECT_EQ(runner.intCalls, std::vector<int>{12});
}

}  // namespace
}  // namespace engine
