/*
 * Builds sequences of tweens, intervals and callbacks, steps the engine in frames of 0.25 s, and
 * compares the log of "frame:name" entries and the box's x with a timeline worked out in advance.
 * An item due at time T shows up in frame T / 0.25, and items due at time 0 run in frame 1. A
 * sequence has to be put together before the first frame that plays it, because later changes are
 * refused with a logged error.
 */
#include <stdexcept>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// PrependInterval moves only what is already there. "start" shifts from 0 to 0.25, while "zero",
// inserted afterwards, stays at 0. Both fall into frame 1, in time order.
TEST_F(TweenFixture, SequenceRunsItemsInTimeOrderWithJoinsInsertsAndIntervals) {
    SceneObject& other = engine.CreateObject("Other");
    Sequence sequence = tweens.NewSequence(&box);
    sequence.AppendCallback([this] { box.transform.localPosition.x = 5; })
        .AppendCallback(Note("start"))
        .Append(TweenX(1, 1).OnComplete(Note("A")))                        // 0 .. 1
        .Join(MoveLocalY(box, 1, 0.5f).OnComplete(Note("B")))              // 0 .. 0.5
        .AppendInterval(0.5f)                                              // end 1.5
        .AppendCallback(Note("after interval"))                            // 1.5
        .Insert(0.25f, MoveLocalX(other, 1, 0.25f).OnComplete(Note("C")))  // 0.25 .. 0.5
        .InsertCallback(0.75f, Note("middle"))                             // 0.75
        .PrependInterval(0.25f)                                            // all 0.25 later
        .InsertCallback(0, Note("zero"))
        .OnComplete(Note("sequence"));
    // 1 for the tween, 0.5 for the interval and 0.25 prepended; the joined and inserted items end
    // earlier and add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);

    // At 0.75 s the tween has run 0.5 of its 1 s, from 5 towards 1, which gives 3.
    Frames(3);
    // The callbacks at the tween's start ran before it read its start value.
    EXPECT_FLOAT_EQ(X(), 3);
    Frames(4);
    // B ends at 0.25 + 0.5 and C at 0.5 + 0.25, both 0.75 s, hence both in frame 3. The sequence's
    // own OnComplete comes after its last item.
    EXPECT_EQ(log, (Strings{"1:zero", "1:start", "3:B", "3:C", "4:middle", "5:A", "7:after interval",
                            "7:sequence"}));
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenFixture, NestedSequencePlaysInsideItsParent) {
    Sequence inner = tweens.NewSequence();
    inner.AppendCallback(Note("inner start")).Append(TweenX(1, 0.5f)).AppendCallback(Note("inner end"));
    Sequence outer = tweens.NewSequence();
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer end"));

    inner.Kill();  // belongs to the outer sequence now: refused
    EXPECT_TRUE(inner.IsActive());
    // The outer sequence is at 0.5 s, so the inner one has played 0.25 s, half of its tween.
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    Frames(1);
    // "inner end" and "outer end" both fall at 0.75 s; the nested sequence finishes its callbacks
    // before the parent goes on.
    EXPECT_EQ(log, (Strings{"1:inner start", "3:inner end", "3:outer end"}));
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, SequenceLoopsReplayOrReverseTheirCallbacks) {
    struct Case {
        LoopType type;
        Strings log;
        float xAtEnd;
    };
    // Yoyo plays the second pass backwards, so the callbacks come in reverse order, and "c-end" at
    // the turning point runs once, not twice.
    const Case cases[] = {
        {LoopType::Restart, {"c0", "c-mid", "c-end", "c0", "c-mid", "c-end"}, 1},
        {LoopType::Yoyo, {"c0", "c-mid", "c-end", "c-mid", "c0"}, 0},
    };
    for (const Case& c : cases) {
        // The Restart case leaves x at 1, and the tween reads its start from the box.
        box.transform.localPosition.x = 0;
        std::vector<std::string> names;
        auto note = [&names](std::string name) { return [&names, name] { names.push_back(name); }; };
        Sequence sequence = tweens.NewSequence();
        sequence.AppendCallback(note("c0"))
            .Append(TweenX(1, 0.5f))
            .InsertCallback(0.25f, note("c-mid"))
            .AppendCallback(note("c-end"))
            .SetLoops(2, c.type);
        Frames(4);
        EXPECT_EQ(names, c.log) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(X(), c.xAtEnd) << static_cast<int>(c.type);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(TweenFixture, ThrowingSequenceCallbackEndsTheSequence) {
    int kills = 0;
    Sequence sequence = tweens.NewSequence();
    sequence.AppendCallback([] { throw std::runtime_error("callback failed on purpose"); })
        .AppendInterval(0.5f)
        .AppendCallback(Note("never"))
        .OnComplete(Note("complete"))
        .OnKill([&] { ++kills; });
    // 0.75 s is longer than the whole sequence, so "never" would be in the log if the sequence had
    // survived the throw.
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(kills, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("callback failed on purpose"), std::string::npos);
}

TEST_F(TweenFixture, DestroyedTargetInsideASequenceStopsOnlyItsTween) {
    SceneObject& doomed = engine.CreateObject("Doomed");
    Sequence sequence = tweens.NewSequence();
    sequence.Append(MoveLocalX(doomed, 1, 1)).Join(TweenX(1, 1)).AppendCallback(Note("end"));
    Frames(1);
    engine.Destroy(&doomed);
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 1);
    // The sequence keeps its full length of 1 s after losing one tween, so the last callback still
    // comes in frame 4.
    EXPECT_EQ(log, Strings{"4:end"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenFixture, SequenceRefusesChangesOnceItPlays) {
    Sequence sequence = tweens.NewSequence();
    sequence.AppendInterval(1);
    ValueTween<float> playing = TweenX(1, 1);
    Frames(1);
    sequence.AppendCallback(Note("late"));
    Sequence fresh = tweens.NewSequence();
    fresh.Append(playing);  // already playing on its own
    fresh.Append(fresh);    // itself
    // One error for each refused call: the late callback, the tween that already plays, and the
    // sequence appended to itself.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
    // The refused tween is left intact and finishes on its own.
    Frames(4);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(X(), 1);
}

}  // namespace
}  // namespace engine
