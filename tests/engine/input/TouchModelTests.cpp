/*
 * Feeds a TouchModel raw pointer events frame by frame and compares the touches it reports after
 * each frame. Every test is a table that Play runs through a single model, so a row depends on the
 * rows before it. A row without events still advances the model, which is how touches become
 * stationary and ended ones disappear.
 */
#include "engine/input/TouchModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Kind = RawPointerEvent::Kind;

struct Expected {
    // The model's own number, not the raw pointer's id: pointer 7 pressed alone is finger 0.
    int fingerId;
    TouchPhase phase;
    Vec2 position;
    // Movement since the previous frame, zero in the frame of the press.
    Vec2 delta;
};

// Each frame's raw events, and the touches every reader should see in that frame.
struct Frame {
    std::vector<RawPointerEvent> events;
    std::vector<Expected> touches;
};

void Play(const std::vector<Frame>& frames) {
    TouchModel model;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        model.Advance(frames[f].events);
        const auto& touches = model.Touches();
        // Stops at a wrong count, because the loop below indexes both lists together.
        ASSERT_EQ(touches.size(), frames[f].touches.size()) << "frame " << f;
        for (std::size_t i = 0; i < touches.size(); ++i) {
            const Expected& want = frames[f].touches[i];
            EXPECT_EQ(touches[i].fingerId, want.fingerId) << "frame " << f << " touch " << i;
            EXPECT_EQ(touches[i].phase, want.phase) << "frame " << f << " touch " << i;
            EXPECT_EQ(touches[i].position, want.position) << "frame " << f << " touch " << i;
            EXPECT_EQ(touches[i].deltaPosition, want.delta) << "frame " << f << " touch " << i;
        }
    }
}

TEST(TouchModelTest, OneFingerGoesThroughEveryPhase) {
    Play({
        {{{Kind::Down, 0, {10, 20}}}, {{0, TouchPhase::Began, {10, 20}, {0, 0}}}},
        {{{Kind::Move, 0, {13, 24}}}, {{0, TouchPhase::Moved, {13, 24}, {3, 4}}}},
        {{}, {{0, TouchPhase::Stationary, {13, 24}, {0, 0}}}},
        // Moves that end where the finger was count as staying put.
        {{{Kind::Move, 0, {40, 40}}, {Kind::Move, 0, {13, 24}}},
         {{0, TouchPhase::Stationary, {13, 24}, {0, 0}}}},
        {{{Kind::Up, 0, {15, 24}}}, {{0, TouchPhase::Ended, {15, 24}, {2, 0}}}},
        {{}, {}},
    });
}

// A touch shows one phase a frame, so the release waits. The first frame keeps the press position
// (5, 5), and the next ends at (6, 6) with the move's (1, 1) as delta.
TEST(TouchModelTest, PressAndReleaseInOneFrameStillShowBothPhases) {
    Play({
        {{{Kind::Down, 7, {5, 5}}, {Kind::Move, 7, {6, 6}}, {Kind::Up, 7, {6, 6}}},
         {{0, TouchPhase::Began, {5, 5}, {0, 0}}}},
        {{}, {{0, TouchPhase::Ended, {6, 6}, {1, 1}}}},
        {{}, {}},
    });
}

// Touches are listed by finger number, not by event order: pointer 4 takes the freed 0 and comes
// before finger 1, which was down earlier.
TEST(TouchModelTest, TwoFingersAreCountedAndKeepTheirIds) {
    Play({
        {{{Kind::Down, 3, {100, 100}}}, {{0, TouchPhase::Began, {100, 100}, {0, 0}}}},
        {{{Kind::Down, 9, {300, 100}}, {Kind::Move, 3, {110, 100}}},
         {{0, TouchPhase::Moved, {110, 100}, {10, 0}}, {1, TouchPhase::Began, {300, 100}, {0, 0}}}},
        {{{Kind::Up, 3, {110, 100}}},
         {{0, TouchPhase::Ended, {110, 100}, {0, 0}}, {1, TouchPhase::Stationary, {300, 100}, {0, 0}}}},
        // The first finger's number is free again for the next finger down.
        {{{Kind::Down, 4, {50, 50}}},
         {{0, TouchPhase::Began, {50, 50}, {0, 0}}, {1, TouchPhase::Stationary, {300, 100}, {0, 0}}}},
    });
}

// Ignored events use up no finger number, so the first real press still gets 0.
TEST(TouchModelTest, StrayMovesAndReleasesWithoutAPressAreIgnored) {
    Play({
        {{{Kind::Move, 0, {1, 1}}, {Kind::Up, 0, {1, 1}}}, {}},
        {{{Kind::Down, 0, {2, 2}}, {Kind::Down, 0, {4, 2}}}, {{0, TouchPhase::Began, {2, 2}, {0, 0}}}},
        // The second press of a held pointer waited a frame and only moved it.
        {{}, {{0, TouchPhase::Moved, {4, 2}, {2, 0}}}},
    });
}

}  // namespace
}  // namespace engine
