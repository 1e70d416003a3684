/*
 * Pins down how a single tween lives: when it reads its start value, how delay, loops, pause and
 * time scale move it, and which callbacks run on each way of ending. Most tests start a linear
 * tween of the box's x, step frames of 0.25 s and compare x with hand-worked values, so a 1 s
 * tween covers a quarter of its way per frame. Callbacks count into locals captured by reference,
 * which must outlive the frames that can call them. Running out, Complete and Kill all reach
 * OnKill, while destroying the target or the engine ends a tween without it.
 */
#include <stdexcept>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TweenFixture, ReadsItsStartValueWhenItsDelayIsOver) {
    TweenX(10, 1).SetDelay(0.5f);
    Frames(1);
    box.transform.localPosition.x = 4;  // moved by someone else while the tween waits
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 4);
    // The delay ended exactly at frame 2, so this is the first moving frame: 4 + 0.25 * (10 - 4) =
    // 5.5.
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 5.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 10);
}

// Starts a tween and a sequence from inside a frame's Update, the case where new work could
// wrongly be advanced in the frame that made it.
class TweenSpawner : public Component {
    ENGINE_COMPONENT(TweenSpawner, Component)
public:
    // Borrowed from the test and dereferenced by the callback in frame 2, so it must be set before
    // then.
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // Without this, every Update would start another tween and another sequence.
        if (Time::FrameCount() != 1) return;
        SceneObject& self = gameObject();
        MoveLocalX(self, 1, 1).SetEase(Ease::Linear);
        Tweens().NewSequence(this).AppendCallback(
            [this] { log->push_back(std::to_string(Time::FrameCount())); });
    }
};
ENGINE_REGISTER_COMPONENT(TweenSpawner) {}

TEST_F(TweenFixture, WhatAFrameMakesStartsOnTheNextFrame) {
    TweenSpawner& spawner = *box.AddComponent<TweenSpawner>();
    spawner.log = &log;
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.25f);  // one frame's worth, not two
    EXPECT_EQ(log, Strings{"2"});
}

TEST_F(TweenFixture, ScaledTimeStandsStillAtTimeScaleZeroAndUnscaledGoesOn) {
    SceneObject& other = engine.CreateObject("Other");
    TweenX(1, 1);
    // SetUpdate(true) puts the tween on unscaled time, so it covers two steps of 0.25 while the
    // box's tween stands still.
    MoveLocalX(other, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    engine.GetTime().SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other.transform.localPosition.x, 0.5f);
}

TEST_F(TweenFixture, DestroyedTargetEndsItSilently) {
    int updates = 0, completes = 0, kills = 0;
    ValueTween<float> tween =
        TweenX(1, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    // Has the box as its target but no tween inside, so it can only end early because the sequence
    // itself is tied to the box. Its callback at 0.5 s would raise completes.
    Sequence sequence = tweens.NewSequence(&box).AppendInterval(0.5f).AppendCallback([&] { ++completes; });
    Frames(1);
    engine.Destroy(&box);
    Frames(4);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // The one update comes from the frame before the destruction.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    // Destruction differs from Kill here: OnKill is not called, since the object the callback
    // might use is gone.
    EXPECT_EQ(kills, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, LoopsRestartTurnAroundOrGoOn) {
    struct Case {
        LoopType type;
        std::vector<float> xs;  // after each frame
    };
    // At the loop boundary in frame 4, Restart already shows the start of the next pass, 0, not
    // 10; only the last pass rests on its end value. Incremental starts its second pass from 10
    // and so ends at 20.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
        {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}},
        {LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}},
    };
    for (const Case& c : cases) {
        box.transform.localPosition.x = 0;
        int completes = 0;
        ValueTween<float> tween = TweenX(10, 1).SetLoops(2, c.type).OnComplete([&] { ++completes; });
        std::vector<float> xs;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            Frames(1);
            xs.push_back(X());
        }
        // Exact comparison works because quarter steps of 10 have no rounding error in binary.
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.type);
        EXPECT_EQ(completes, 1) << static_cast<int>(c.type);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenFixture, EndlessLoopsGoOnUntilKilled) {
    // A loop count of -1 means no end.
    ValueTween<float> tween = TweenX(1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(9);
    EXPECT_TRUE(tween.IsActive());
    // Nine frames are 2.25 s, or 4.5 passes of 0.5 s. The fifth pass runs forward again and is
    // half done.
    EXPECT_FLOAT_EQ(X(), 0.5f);
    tween.Kill();
    Frames(1);
    // Kill without an argument leaves x where it was instead of jumping to the end.
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, FromAndRelativeSetTheEnds) {
    struct Case {
        const char* name;
        std::function<void(ValueTween<float>&)> configure;
        float afterOneFrame, atEnd;
    };
    // The box starts at 3. After a quarter of the time, From(2) gives 2 + 0.25 * 8 = 4. Relative
    // ends at 3 + 10 = 13 and so gives 3 + 2.5 = 5.5. InQuad covers 0.25 squared of the 7 units,
    // 0.4375.
    const Case cases[] = {
        {"from", [](ValueTween<float>& t) { t.From(2); }, 4, 10},
        {"relative", [](ValueTween<float>& t) { t.SetRelative(); }, 5.5f, 13},
        {"eased", [](ValueTween<float>& t) { t.SetEase(Ease::InQuad); }, 3.4375f, 10},
    };
    for (const Case& c : cases) {
        box.transform.localPosition.x = 3;
        ValueTween<float> tween = TweenX(10, 1);
        c.configure(tween);
        Frames(1);
        EXPECT_FLOAT_EQ(X(), c.afterOneFrame) << c.name;
        Frames(3);
        EXPECT_FLOAT_EQ(X(), c.atEnd) << c.name;
    }
}

TEST_F(TweenFixture, KillTweensOfEndsOnlyThatTargetsTweens) {
    SceneObject& other = engine.CreateObject("Other");
    int kills = 0, completes = 0;
    TweenX(1, 1).OnKill([&] { ++kills; });
    RotateTo(box, 90, 1).OnKill([&] { ++kills; });
    tweens.NewSequence(&box).AppendInterval(1).OnKill([&] { ++kills; });
    ValueTween<float> others = MoveLocalX(other, 1, 1).SetEase(Ease::Linear);
    ScaleTo(box, 2, 1).OnComplete([&] { ++completes; });
    Frames(1);
    // Counts the move, the rotation, the sequence and the scale; the scale has no OnKill, so kills
    // below is one less.
    EXPECT_EQ(tweens.KillTweensOf(box), 4);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tweens.IsTweening(box));
    EXPECT_TRUE(others.IsActive());

    const float x = X();
    Frames(1);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FLOAT_EQ(other.transform.localPosition.x, 0.5f);

    ScaleTo(box, 3, 1);
    // With true, the tween is completed on its way out: the scale reaches 3 although no frame has
    // run since it was made.
    EXPECT_EQ(tweens.KillTweensOf(box, true), 1);
    EXPECT_FLOAT_EQ(box.transform.localScale.x, 3);
}

// Each way of finishing must leave x at 10 with one OnComplete and one OnKill, however many
// further calls follow on the handle.
TEST_F(TweenFixture, CompletesOnceWhicheverWayItEnds) {
    struct Case {
        const char* name;
        std::function<void(ValueTween<float>&)> finish;
    };
    const Case cases[] = {
        {"runs out", [this](ValueTween<float>&) { Frames(4); }},
        {"completed twice",
         [](ValueTween<float>& t) {
             t.Complete();
             t.Complete();
         }},
        {"killed completing, then completed",
         [](ValueTween<float>& t) {
             t.Kill(true);
             t.Complete();
             t.Kill();
         }},
        {"completed from its own update",
         [this](ValueTween<float>& t) {
             // A copied handle refers to the same tween, so the tween completes itself while its
             // own update callback is still running.
             ValueTween<float> self = t;
             t.OnUpdate([self]() mutable { self.Complete(); });
             Frames(1);
         }},
        {"completed while waiting for its delay",
         [](ValueTween<float>& t) {
             // Complete skips what is left of the delay and still puts x at its end value.
             t.SetDelay(5);
             t.Complete();
         }},
    };
    for (const Case& c : cases) {
        box.transform.localPosition.x = 0;
        int completes = 0, kills = 0;
        ValueTween<float> tween = TweenX(10, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        c.finish(tween);
        // Extra frames, so that a tween left in the system would get the chance to call back a
        // second time.
        Frames(2);
        EXPECT_EQ(completes, 1) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_FLOAT_EQ(X(), 10) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenFixture, PauseHoldsItWherePlayResumes) {
    ValueTween<float> tween = TweenX(1, 1);
    Frames(1);
    tween.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(1);
    // One frame past 0.25: the two paused frames are not caught up.
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_TRUE(tween.IsPlaying());
}

// The failing tween is made first, so this also shows that the tween after it still gets its
// frames.
TEST_F(TweenFixture, ThrowingCallbackEndsOnlyThatTween) {
    int kills = 0;
    ValueTween<float> failing = RotateTo(box, 90, 1)
                                    .OnUpdate([] { throw std::runtime_error("update failed on purpose"); })
                                    .OnKill([&] { ++kills; });
    ValueTween<float> healthy = TweenX(1, 1);
    Frames(2);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(kills, 1);
    // One error after two frames, because the tween is ended at its first throw. ASSERT stops the
    // test here, so errors[0] is not read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("update failed on purpose"), std::string::npos);
    EXPECT_NE(errors[0].find("'Box'"), std::string::npos);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_TRUE(healthy.IsActive());
}

TEST(TweenHandleTest, IsSafeWithoutATweenAndAfterItsEngineIsGone) {
    // A default handle refers to no tween: setters still chain and IsActive is false.
    ValueTween<float> none;
    none.SetDelay(1).OnComplete([] {}).Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());

    int kills = 0;
    ValueTween<float> survivor;
    {
        // The engine lives in this inner scope, so it is gone while the handle remains. The
        // counter is declared outside because the callback refers to it.
        Engine engine;
        SceneObject& box = engine.CreateObject("Box");
        survivor = MoveLocalX(box, 1, 1).OnKill([&] { ++kills; });
        engine.Step(0.25);
        EXPECT_TRUE(survivor.IsActive());
    }
    survivor.Kill();
    survivor.Complete();
    EXPECT_FALSE(survivor.IsActive());
    // Neither the engine's end nor the later Kill and Complete run the callback.
    EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace engine
