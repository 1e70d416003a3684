/*
 * Drives one Animator through whole engine frames and checks what comes out: the current state,
 * its time, the animated values, the methods called and the log. Most tests parse a small inline
 * controller, hand it to the fixture's animator with Make, set parameters or call Play, and then
 * step a counted number of frames. AnimEventProbe records the calls that animation events make,
 * and LogCapture collects warnings and errors. Since a frame is a fixed 1/60 s, the frame counts
 * are really times, and many sit one frame to either side of a boundary.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FadingGroup.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Uses EXPECT because gtest's ASSERT macros only work in functions that return void. A text that
// does not parse therefore marks the test as failed and yields null, and the test carries on from
// there.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    auto parsed = AnimatorController::Parse(Json::parse(text), "test");
    EXPECT_TRUE(parsed) << parsed.Error();
    return parsed ? parsed.Value() : nullptr;
}

// Receives animation events.
class AnimEventProbe : public Component {
    ENGINE_COMPONENT(AnimEventProbe, Component)
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Hit(int n) { calls.push_back("Hit" + std::to_string(n)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
};
// The strings given here are the names that an event's "method" is matched against. Hit and Say
// take an int and a string, so both kinds of "arg" get exercised.
ENGINE_REGISTER_COMPONENT(AnimEventProbe) {
    type.Method("Ping", &AnimEventProbe::Ping);
    type.Method("Hit", &AnimEventProbe::Hit);
    type.Method("Say", &AnimEventProbe::Say);
}

class LogCapture {
public:
    LogCapture() {
        // The callback captures this, so the object must stay where it was built until the
        // destructor removes the listener. Only lines logged during its lifetime are collected,
        // which is why tests create it just before the calls whose messages they count.
        id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    std::uint64_t id_;
};

class AnimatorTest : public ::testing::Test {
protected:
    // Giving the same animator a new controller starts it over in the default state with default
    // parameter values, without waiting for a frame. Tests that loop over cases depend on this:
    // "level" or "open" set by one case is gone in the next. Plain fields such as speed are set by
    // the tests themselves.
    Animator& Make(const std::string& controller) {
        animator->SetController(Controller(controller));
        return *animator;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    Engine engine;
    // The initialisers run in declaration order and build on each other, so engine, figure and
    // animator must stay in this sequence.
    SceneObject& figure = engine.CreateObject("Figure");
    Animator* animator = figure.AddComponent<Animator>();
};

// With the defaults, level 1 and open false, none of the transitions out of "idle" holds. The
// target states have no transitions of their own, so once one is reached the animator stays there
// and its name shows which rule fired.
const char* kConditions = R"({
  "parameters": {"go": "trigger", "open": "bool", "level": {"type": "int", "default": 1}},
  "states": [
    {"name": "idle", "loop": true, "transitions": [
      {"to": "byTrigger", "when": [{"trigger": "go"}]},
      {"to": "byBool", "when": [{"bool": "open"}]},
      {"to": "byBoolFalse", "when": [{"bool": "open", "is": false}, {"int": "level", "equals": 2}]},
      {"to": "byEquals", "when": [{"int": "level", "equals": 3}]},
      {"to": "byGreater", "when": [{"int": "level", "greater": 5}]},
      {"to": "byLess", "when": [{"int": "level", "less": 0}]},
      {"to": "byNotEqual", "when": [{"int": "level", "notEqual": 1}, {"bool": "open"}]}
    ]},
    {"name": "byTrigger"}, {"name": "byBool"}, {"name": "byBoolFalse"}, {"name": "byEquals"},
    {"name": "byGreater"}, {"name": "byLess"}, {"name": "byNotEqual"}
  ]
})";

TEST_F(AnimatorTest, TransitionsOnTriggersBoolsAndInts) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        const char* expected;
    };
    // The int comparisons are strict: level 5 does not satisfy "greater": 5 and stays in "idle",
    // while 6 moves on. Level 2 reaches "byBoolFalse" only because "open" is still false, as both
    // of its conditions must hold.
    const std::vector<Case> cases = {
        {"nothing set", [](Animator&) {}, "idle"},
        {"trigger", [](Animator& a) { a.SetTrigger("go"); }, "byTrigger"},
        {"bool true", [](Animator& a) { a.SetBool("open", true); }, "byBool"},
        {"bool false and int", [](Animator& a) { a.SetInteger("level", 2); }, "byBoolFalse"},
        {"int equals", [](Animator& a) { a.SetInteger("level", 3); }, "byEquals"},
        {"int not above 5", [](Animator& a) { a.SetInteger("level", 5); }, "idle"},
        {"int greater", [](Animator& a) { a.SetInteger("level", 6); }, "byGreater"},
        {"int less", [](Animator& a) { a.SetInteger("level", -1); }, "byLess"},
        // The first transition in authored order whose conditions all hold wins.
        {"order",
         [](Animator& a) {
             a.SetBool("open", true);
             a.SetTrigger("go");
         },
         "byTrigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& a = Make(kConditions);
        ASSERT_EQ(a.CurrentStateName(), "idle");
        c.act(a);
        Frames(2);
        EXPECT_EQ(a.CurrentStateName(), c.expected);
    }
}

TEST_F(AnimatorTest, TriggerWaitsForTheRestOfItsConditionsAndIsConsumed) {
    Animator& a = Make(R"({
      "parameters": {"serve": "trigger", "ready": "bool"},
      "states": [
        {"name": "idle", "transitions": [{"to": "serving", "when": [{"trigger": "serve"}, {"bool": "ready"}]}]},
        {"name": "serving", "transitions": [{"to": "idle", "when": [{"trigger": "serve"}]}]}
      ]})");
    a.SetTrigger("serve");
    // An unmet second condition must neither use up the trigger nor let it lapse, however many
    // frames pass.
    Frames(10);
    EXPECT_EQ(a.CurrentStateName(), "idle");
    EXPECT_TRUE(a.IsTriggerSet("serve"));
    a.SetBool("ready", true);
    Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "serving");
    EXPECT_FALSE(a.IsTriggerSet("serve"));  // used up, so it does not also take the way back
    Frames(5);
    EXPECT_EQ(a.CurrentStateName(), "serving");
    // LastTrigger is a record of what was set and outlives the trigger's own use.
    EXPECT_EQ(a.LastTrigger(), "serve");

    a.SetTrigger("serve");
    // Set and reset between two frames, the trigger is not there when transitions are next
    // checked, so the way back to "idle" is not taken.
    a.ResetTrigger("serve");
    Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "serving");
}

TEST_F(AnimatorTest, ExitTimeTransitionsFollowTheStateLengthAndSpeeds) {
    struct Case {
        const char* name;
        float animatorSpeed;
        const char* stateSpeed;
        int framesStillIn;  // last frame still in "intro"
    };
    // An exitTime of 1 means one full run of the state, which lasts length / (animator speed *
    // state speed). For 0.5 s that is 30 frames at normal speed, 15 at animator speed 2 and 60 at
    // state speed 0.5; each count here is one less, and one more frame must cause the change.
    const std::vector<Case> cases = {
        {"plain", 1, "1", 29},  // 0.5 s
        {"animator speed 2", 2, "1", 14},
        {"state speed 0.5", 1, "0.5", 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& a = Make(std::string(R"({"states": [
            {"name": "intro", "length": 0.5, "speed": )") +
                           c.stateSpeed + R"(,
             "transitions": [{"to": "idle", "exitTime": 1}]},
            {"name": "idle", "loop": true}]})");
        // Assigned in each pass because the animator is shared and would otherwise keep the speed
        // of the case before.
        a.speed = c.animatorSpeed;
        Frames(c.framesStillIn);
        EXPECT_EQ(a.CurrentStateName(), "intro");
        Frames(1);
        EXPECT_EQ(a.CurrentStateName(), "idle");
    }
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndLengthCountsTheStateSpeed) {
    Animator& a = Make(R"({"states": [{"name": "slow", "length": 2, "speed": 0.5, "loop": true}]})");
    // A length of 2 s at state speed 0.5 takes 4 s to play, so the 60 frames that follow cover a
    // quarter of it.
    EXPECT_FLOAT_EQ(a.CurrentStateLength(), 4.0f);
    Frames(60);
    EXPECT_NEAR(a.NormalizedTime(), 0.25f, 1e-4);
    a.speed = 0;
    Frames(60);
    EXPECT_NEAR(a.NormalizedTime(), 0.25f, 1e-4);
    // With the animator's own speed back at 1, the stopped engine clock alone has to hold the
    // state still. Turning on unscaledTime then lets another second through, a further quarter of
    // the state.
    engine.GetTime().SetTimeScale(0);
    a.speed = 1;
    Frames(60);
    EXPECT_NEAR(a.NormalizedTime(), 0.25f, 1e-4);
    a.unscaledTime = true;
    Frames(60);
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, PlayEntersAStateByNameAtOnce) {
    Animator& a = Make(R"({"states": [
        {"name": "slot1-idle", "loop": true},
        {"name": "slot1-start_using", "length": 0.4, "transitions": [{"to": "slot1-idle", "exitTime": 1}]}]})");
    a.Play("slot1-start_using");
    EXPECT_EQ(a.CurrentStateName(), "slot1-start_using");
    EXPECT_FLOAT_EQ(a.CurrentStateLength(), 0.4f);
    EXPECT_EQ(a.NormalizedTime(), 0.0f);
    // The second argument is a starting point as a fraction of the state, and it applies even when
    // that state is already playing. From 0.5 of 0.4 s, 0.2 s remain, which is 12 frames.
    a.Play("slot1-start_using", 0.5f);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    Frames(12);  // the other half
    EXPECT_EQ(a.CurrentStateName(), "slot1-idle");

    LogCapture log;
    a.Play("no-such-state");
    EXPECT_EQ(a.CurrentStateName(), "slot1-idle");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no-such-state"), std::string::npos);
    // Play can also be called by its registered name, which is how an animation event is able to
    // change the state.
    EXPECT_TRUE(a.CallMethod("Play", std::string("slot1-start_using")));
    EXPECT_EQ(a.CurrentStateName(), "slot1-start_using");
}

TEST_F(AnimatorTest, AnyStateTransitionsWinAndRestartTheirStateOnlyWhenAllowed) {
    // "idle" has its own transition on "locked" that leads to "other". Landing in "locked" instead
    // shows that the anyState list is tried first.
    Animator& a = Make(R"({
      "parameters": {"locked": "trigger", "play": "trigger"},
      "states": [
        {"name": "idle", "loop": true, "transitions": [{"to": "other", "when": [{"trigger": "locked"}]}]},
        {"name": "other"}, {"name": "locked", "loop": true}, {"name": "effect", "length": 1}],
      "anyState": [
        {"to": "locked", "when": [{"trigger": "locked"}]},
        {"to": "effect", "when": [{"trigger": "play"}], "toSelf": true}]})");
    a.SetTrigger("locked");
    Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "locked");
    a.SetTrigger("locked");
    Frames(3);
    EXPECT_EQ(a.CurrentStateName(), "locked");
    EXPECT_TRUE(a.IsTriggerSet("locked"));  // not taken: "locked" may not restart itself
    // A leftover trigger would fire the anyState transition again as soon as "effect" became
    // current and pull the animator back to "locked".
    a.ResetTrigger("locked");

    a.SetTrigger("play");
    // The first of these frames enters "effect" at time 0 and the other 29 bring it to about 0.48.
    // A time of 0 after the second trigger can then only come from a restart, which toSelf
    // permits.
    Frames(30);
    EXPECT_EQ(a.CurrentStateName(), "effect");
    a.SetTrigger("play");
    Frames(1);
    EXPECT_NEAR(a.NormalizedTime(), 0.0f, 1e-6);  // restarted
}

TEST_F(AnimatorTest, EventsCallRegisteredMethodsOnTheObjectsComponents) {
    auto* first = figure.AddComponent<AnimEventProbe>();
    auto* second = figure.AddComponent<AnimEventProbe>();
    Make(R"({"states": [
        {"name": "wave", "length": 0.5, "loop": true, "events": [
          {"time": 0, "method": "Ping"}, {"time": 0.25, "method": "Hit", "arg": 7},
          {"time": 0.4, "method": "Say", "arg": "hi"}]}]})");
    // Events at time 0 fire on the first frame. After 31 frames the time is about 0.517 s, past
    // the 0.5 s length, so "Ping" comes a second time and closes the expected list.
    Frames(1);
    EXPECT_EQ(first->calls, (std::vector<std::string>{"Ping"}));
    Frames(30);  // the first lap is complete and the second one has begun
    const std::vector<std::string> lap = {"Ping", "Hit7", "Say hi", "Ping"};
    EXPECT_EQ(first->calls, lap);
    EXPECT_EQ(second->calls, lap);
}

TEST_F(AnimatorTest, AnEventNobodyReceivesIsLoggedAndAnEventMayChangeState) {
    LogCapture log;
    // Both events are due at 0.05 s, the third frame. The figure carries no component besides the
    // Animator, so nothing answers "Missing", while "Play" is received by the Animator itself.
    Animator& a = Make(R"({"states": [
        {"name": "a", "length": 0.1, "events": [{"time": 0.05, "method": "Missing"}, {"time": 0.05, "method": "Play", "arg": "b"}]},
        {"name": "b", "loop": true}]})");
    Frames(6);
    EXPECT_EQ(a.CurrentStateName(), "b");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"Missing\""), std::string::npos) << log.lines[0];
}

TEST_F(AnimatorTest, TracksMoveTheObjectAndItsPartsAndStatesRestoreWhatTheyDoNotAnimate) {
    SceneObject& arm = engine.CreateObject("Arm", &figure);
    // These resting values are set before Make, because the animator notes what each animated part
    // holds when the controller is given to it.
    arm.transform.localRotation = 5;
    figure.transform.localPosition = {1, 1};
    Animator& a = Make(R"({
      "parameters": {"walk": "trigger"},
      "states": [
        {"name": "bob", "length": 1, "loop": true, "tracks": [
          {"property": "position", "keys": [[0, [0, 0]], [0.5, [0, 2]], [1, [0, 0]]]},
          {"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}],
         "transitions": [{"to": "walk", "when": [{"trigger": "walk"}]}]},
        {"name": "walk", "length": 1, "tracks": [{"property": "scale", "keys": [[0, [1, 1]], [1, [2, 3]]]}]}]})");
    // At 0.25 s the position is halfway to its second key, so y is 1, and x is 0, not 1, since a
    // track that is not relative replaces the value. The arm is a quarter of the way to 90
    // degrees.
    Frames(15);  // 0.25 s
    EXPECT_NEAR(figure.transform.localPosition.y, 1.0f, 1e-4);
    EXPECT_NEAR(figure.transform.localPosition.x, 0.0f, 1e-6);
    EXPECT_NEAR(arm.transform.localRotation, 22.5f, 1e-3);
    a.SetTrigger("walk");
    Frames(1);
    // "walk" animates neither position nor rotation, so both go back to their resting values. The
    // comparison is exact because those values are written back, not computed.
    EXPECT_EQ(figure.transform.localPosition, (Vec3{1, 1, 0}));
    EXPECT_EQ(arm.transform.localRotation, 5.0f);
    Frames(120);  // a non-looping state holds its last key
    EXPECT_EQ(figure.transform.localScale, (Vec2{2, 3}));
}

TEST_F(AnimatorTest, RelativeTracksOffsetOrScaleTheValuesTheObjectHad) {
    figure.transform.localPosition = {2, 3};
    figure.transform.localScale = {1.5f, 1};
    Make(R"({"states": [{"name": "bob", "length": 1, "tracks": [
        {"property": "position", "relative": true, "keys": [[0, [0, 0]], [1, [0, 1]]]},
        {"property": "scale", "relative": true, "keys": [[0, [1, 1]], [1, [2, 2]]]}]}]})");
    // Halfway through, the position track adds 0.5 to the original y of 3, while the scale track
    // multiplies by 1.5: 1.5 becomes 2.25 and 1 becomes 1.5.
    Frames(30);
    EXPECT_NEAR(figure.transform.localPosition.x, 2.0f, 1e-5);
    EXPECT_NEAR(figure.transform.localPosition.y, 3.5f, 1e-4);
    EXPECT_NEAR(figure.transform.localScale.x, 2.25f, 1e-4);
    EXPECT_NEAR(figure.transform.localScale.y, 1.5f, 1e-4);
}

TEST_F(AnimatorTest, SpriteFramesSpreadOverTheStateAndAlphaReachesTheSpriteRenderer) {
    auto* renderer = figure.AddComponent<SpriteRenderer>();
    Animator& a = Make(R"({"states": [
        {"name": "run", "length": 0.3, "loop": true, "frames": ["food[a]", "food[b]", "food[c]"],
         "tracks": [{"property": "alpha", "keys": [[0, 1], [0.3, 0.4]]}]}]})");
    struct Sample {
        int frames;
        const char* sprite;
    };
    // Three sprites over 0.3 s last 6 frames each. The checks fall on frames 1, 7, 13 and 19, one
    // frame after each switch, so rounding at the switch itself cannot decide the result. Frame 19
    // is already in the second lap.
    const std::vector<Sample> samples = {{1, "food[a]"}, {6, "food[b]"}, {6, "food[c]"}, {6, "food[a]"}};
    for (const Sample& s : samples) {
        Frames(s.frames);
        EXPECT_EQ(a.CurrentSprite(), s.sprite);
    }
    // A path that no sprite track animates gives an empty name.
    EXPECT_EQ(a.CurrentSprite("Elsewhere"), "");
    EXPECT_NEAR(renderer->color.a, 1.0f - 0.6f * (1.0f / 60 / 0.3f), 1e-3);  // 1 frame into the second lap
}

TEST_F(AnimatorTest, AlphaFadesAUiPartThroughItsFadingGroup) {
    SceneObject& panel = engine.CreateObject("Panel", &figure);
    auto* group = panel.AddComponent<FadingGroup>();
    // The group's own alpha acts as the ceiling here: the relative track multiplies it, so a key
    // of 1 means 0.8. Past its end the state holds that last key.
    group->alpha = 0.8f;
    Make(R"({"states": [{"name": "open", "length": 1, "tracks": [
        {"path": "Panel", "property": "alpha", "relative": true, "keys": [[0, 0], [1, 1]]}]}]})");
    Frames(30);
    EXPECT_NEAR(group->alpha, 0.8f * 0.5f, 1e-2);  // relative to the alpha it had when bound
    Frames(60);
    EXPECT_NEAR(group->alpha, 0.8f, 1e-5);
}

// A part whose sprite was still loading when the controller bound (a figure made from a prefab)
// keeps that sprite when a state that does not animate it restores the part; a part bound with no
// sprite at all is restored to none.
TEST_F(AnimatorTest, RestoringASpriteBoundWhileLoadingNeverBlanksIt) {
    for (const bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "bound while loading" : "bound empty");
        // The faces from both passes stay under the figure, so they need different names for the
        // track's path to find the right one.
        SceneObject& face = engine.CreateObject(loading ? "Loading" : "Empty", &figure);
        auto* renderer = face.AddComponent<SpriteRenderer>();
        if (loading) renderer->LoadSprite("characters[face]");  // no catalog here: it never arrives
        Animator& a = Make(std::string(R"({"parameters": {"eat": "trigger"}, "states": [
            {"name": "mood", "loop": true, "tracks": [{"path": ")") +
                           face.Name() + R"(", "property": "sprite", "keys": [[0, "characters[happy]"]]}],
             "transitions": [{"to": "eating", "when": [{"trigger": "eat"}]}]},
            {"name": "eating", "loop": true}]})");
        const auto arrived = std::make_shared<Sprite>();
        // Put in place after binding, this stands for the sprite arriving late. In the loading
        // pass it has to survive the change to "eating"; in the other pass the part is restored to
        // the null it was bound with.
        renderer->sprite = arrived;
        a.SetTrigger("eat");
        Frames(2);
        ASSERT_EQ(a.CurrentStateName(), "eating");
        EXPECT_EQ(renderer->sprite, loading ? arrived : nullptr);
    }
}

TEST_F(AnimatorTest, DisablingReturnsToTheDefaultStateUnlessToldToKeepIt) {
    const char* controller = R"({
      "parameters": {"open": "bool", "go": "trigger"},
      "default": "closed",
      "states": [{"name": "open", "loop": true},
                 {"name": "closed", "loop": true, "transitions": [{"to": "open", "when": [{"bool": "open"}]}]}]})";
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Animator& a = Make(controller);
        a.keepStateOnDisable = keep;
        a.SetBool("open", true);
        Frames(1);
        ASSERT_EQ(a.CurrentStateName(), "open");
        // No frame runs between disabling and the checks, so the reset belongs to the switching
        // off and on, not to a later update. Without keepStateOnDisable the parameters are reset
        // along with the state; if "open" stayed true, the next frame would leave "closed" again.
        figure.SetActive(false);
        figure.SetActive(true);
        EXPECT_EQ(a.CurrentStateName(), keep ? "open" : "closed");
        EXPECT_EQ(a.GetBool("open"), keep);
    }
}

TEST_F(AnimatorTest, UnknownParametersAreKeptAndWarnedOnce) {
    Animator& a = Make(R"({"parameters": {"go": "trigger"}, "states": [{"name": "idle"}]})");
    LogCapture log;
    a.SetTrigger("idle_angry");
    a.SetTrigger("idle_angry");
    a.SetInteger("go", 3);  // the wrong type
    EXPECT_EQ(a.LastTrigger(), "idle_angry");
    EXPECT_TRUE(a.IsTriggerSet("idle_angry"));
    // One warning covers both uses of "idle_angry", and the second is for treating the trigger
    // "go" as an int.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AnimatorTest, WithoutAControllerParametersStillRecord) {
    animator->SetTrigger("eating");
    animator->SetInteger("diameter", 40);
    // Frames without a controller must leave the recorded parameters alone, and the state queries
    // answer with an empty name and time 0.
    Frames(3);
    EXPECT_EQ(animator->LastTrigger(), "eating");
    EXPECT_EQ(animator->GetInteger("diameter"), 40);
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
}

}  // namespace
}  // namespace engine
