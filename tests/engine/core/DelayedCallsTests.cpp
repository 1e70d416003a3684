/*
 * Checks calls made to component methods by registered name, delayed through Invoke and direct
 * through CallMethod. Callee's two methods leave their traces in public fields, and the fixture
 * steps the engine in frames of 1/60 s, so a delay in seconds becomes a number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class Callee : public Component {
    ENGINE_COMPONENT(Callee, Component)
public:
    int calls = 0;
    std::vector<int> intCalls;
    void Count() { ++calls; }
    void CountInt(int v) { intCalls.push_back(v); }
};
ENGINE_REGISTER_COMPONENT(Callee) {
    type.Method("Count", &Callee::Count);
    type.Method("CountInt", &Callee::CountInt);
}

class DelayedCallsTest : public ::testing::Test {
protected:
    Engine engine;
    Callee& callee = *engine.CreateObject("C").AddComponent<Callee>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

TEST_F(DelayedCallsTest, ZeroSecondInvokeFiresOnTheNextFrame) {
    callee.Invoke("Count", 0);
    EXPECT_EQ(callee.calls, 0);
    Frames(1);
    EXPECT_EQ(callee.calls, 1);
}

TEST_F(DelayedCallsTest, PendingInvokesOfOneNameAreIndependentAndCancelTogether) {
    callee.Invoke("Count", 0.1f);
    callee.Invoke("Count", 0.2f);
    EXPECT_TRUE(callee.IsInvoking("Count"));
    // Thirteen frames are about 0.217 s, past both delays, so two pending calls of one name give
    // two counts.
    Frames(13);
    EXPECT_EQ(callee.calls, 2);
    callee.Invoke("Count", 0.1f);
    callee.Invoke("Count", 0.2f);
    callee.CancelInvoke("Count");
    EXPECT_FALSE(callee.IsInvoking("Count"));
    // Twenty frames, about 0.33 s, would outlast both delays, so a call that survived the cancel
    // would raise the count above 2.
    Frames(20);
    EXPECT_EQ(callee.calls, 2);
}

TEST_F(DelayedCallsTest, InvokesKeepRunningWhileDisabledAndCarryTheirArgument) {
    callee.Invoke("CountInt", 0.05f, 7);
    callee.SetEnabled(false);
    Frames(5);
    EXPECT_EQ(callee.intCalls, std::vector<int>{7});
}

TEST_F(DelayedCallsTest, UnknownMethodNamesAreRefused) {
    callee.Invoke("NoSuchMethod", 0);
    EXPECT_FALSE(callee.IsInvoking("NoSuchMethod"));
    EXPECT_FALSE(callee.CallMethod("NoSuchMethod"));
    // The text "12" arrives at the int parameter as the number 12.
    EXPECT_TRUE(callee.CallMethod("CountInt", std::string("12")));
    EXPECT_EQ(callee.intCalls, std::vector<int>{12});
}

}  // namespace
}  // namespace engine
