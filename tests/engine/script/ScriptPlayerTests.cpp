/*
 * Drives ScriptPlayer through a real Engine, with scripts written as text inside each test. The
 * fixture parses a script, hands it to a player and steps the engine in frames of 1/60 second; the
 * tests then read what the script did from a probe component, from a fake pointer and from the
 * error lines collected from the log. BuildWorld has to run before the frames that use its
 * objects, and the exit code is read from the AppControl service that the fixture installs. Two
 * parameterized suites cover expect-log and the failing actions.
 */
#include "engine/script/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/AppControl.h"
#include "engine/core/Clickable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerSimulator.h"
#include "engine/script/ScriptParser.h"

namespace engine {
namespace {

// A click only adds to a counter, so a test can tell a press that arrived from one that was
// refused. Click itself does not look at interactable, so a count of zero on a locked button means
// the caller asked IsInteractable first.
class ScriptButton : public Component, public Clickable {
    ENGINE_COMPONENT(ScriptButton, Component)
public:
    bool interactable = true;
    int clicks = 0;
    bool IsInteractable() const override { return interactable; }
    void Click() override { ++clicks; }
};
ENGINE_REGISTER_COMPONENT(ScriptButton) {}

// Notes every call with the frame it came in.
class ScriptProbe : public Component {
    ENGINE_COMPONENT(ScriptProbe, Component)
public:
    std::vector<std::string> notes;
    Ref<ScriptButton> okButton;
    Ref<ScriptButton> lockedButton;
    Ref<ScriptButton> hiddenButton;
    Ref<ScriptButton> emptyButton;
    Ref<SceneObject> buttonHolder;
    Ref<SceneObject> plainHolder;
    std::vector<Ref<ScriptButton>> buttons;
    int count = 0;

    // The strings are the names that click actions use, as in "click ScriptProbe.okButton", so
    // they must stay in step with the scripts below. The base call comes first to keep the fields
    // Component visits. The list and the plain int are there to be refused as click targets.
    void VisitFields(FieldVisitor& v) override {
        Component::VisitFields(v);
        v.Field("okButton", okButton);
        v.Field("lockedButton", lockedButton);
        v.Field("hiddenButton", hiddenButton);
        v.Field("emptyButton", emptyButton);
        v.Field("buttonHolder", buttonHolder);
        v.Field("plainHolder", plainHolder);
        v.Field("buttons", buttons);
        v.Field("count", count);
    }

    // Joins the text and the frame number, so a call of Count with 2 during frame 30 is kept as
    // "Count 2@30". One comparison of notes then checks order, arguments and timing together.
    void Note(const std::string& text) { notes.push_back(text + "@" + std::to_string(Time::FrameCount())); }
    void Mark() { Note("Mark"); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    void Name(const std::string& text) { Note("Name " + text); }
    // Writes to the log instead of notes, which gives expect-log a line to find.
    void Say(const std::string& text) { Log::Info("{}", text); }
    void Throw() { throw std::runtime_error("the probe broke"); }
    // Overrides an engine callback, so pauses land in the same list as the scripted calls and
    // carry their frame too.
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
};
// Scripts can call just the methods listed here. Between them they cover the three shapes the
// tests need: no argument, a whole number and text. Throw takes the no-argument shape and raises
// an exception for the CallThatThrows case.
ENGINE_REGISTER_COMPONENT(ScriptProbe) {
    type.Method("Mark", &ScriptProbe::Mark);
    type.Method("Count", &ScriptProbe::Count);
    type.Method("Name", &ScriptProbe::Name);
    type.Method("Say", &ScriptProbe::Say);
    type.Method("Throw", &ScriptProbe::Throw);
}

// Adds nothing of its own and registers no methods, so a call that succeeds on it must have found
// the method through ScriptProbe.
class ScriptProbeChild : public ScriptProbe {
    ENGINE_COMPONENT(ScriptProbeChild, ScriptProbe)
};
ENGINE_REGISTER_COMPONENT(ScriptProbeChild) {}

// Stands in for the pointer service and records requests instead of sending input. Taps are kept
// as object paths, which shows which object the player resolved from the script's text.
class FakePointer : public PointerSimulator {
public:
    std::vector<std::string> taps;
    std::vector<ScriptDrag> drags;
    bool TapObject(SceneObject& object, std::string& error) override {
        // Refuses by the object's own name, so "tap Room/Wall" gets this far and then fails with
        // the text set here. The failure case expects that text after the quoted path.
        if (object.Name() == "Wall") {
            error = "Wall has no collider";
            return false;
        }
        taps.push_back(object.Path());
        return true;
    }
    void Drag(Vec2 from, Vec2 to, double seconds) override { drags.push_back({from, to, seconds}); }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    // The control reference comes from a service installed in engine, so engine has to be declared
    // before control.
    ScriptPlayerTest() : control(engine.SetService(std::make_shared<AppControl>())) {
        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Error) return;
            // The tests also log from a worker thread, so the list is guarded by a mutex. Lines
            // below Error return before taking it.
            std::lock_guard lock(mutex);
            errors.emplace_back(line);
        });
    }
    ~ScriptPlayerTest() override {
        // Destroys the player while the listener is still registered and the other members are
        // alive. The listener captures this, so it has to be removed before errors and mutex are
        // destroyed.
        player.reset();
        Log::RemoveListener(listener);
    }

    // Gives the probe an object of its own, with a button it holds and buttons it refers to.
    template <class Probe = ScriptProbe>
    Probe& BuildWorld() {
        // The template parameter sets the type of the one probe in the world: the subclass test
        // passes ScriptProbeChild, the others take the default. The emptyButton field is left
        // unset on purpose, because the ClickEmptyField case needs a reference to nothing.
        SceneObject& root = engine.CreateObject("Probe");
        Probe& p = *root.AddComponent<Probe>();
        auto button = [&](const char* name, SceneObject* parent = nullptr) -> ScriptButton& {
            return *engine.CreateObject(name, parent).AddComponent<ScriptButton>();
        };
        p.okButton = &button("Ok");
        p.lockedButton = &button("Locked");
        p.lockedButton->interactable = false;
        p.hiddenButton = &button("Hidden");
        // The reference stays valid while its object is inactive, so tapping the object by name
        // and clicking it through the field can be tested as separate failures.
        p.hiddenButton->gameObject().SetActive(false);
        // Refers to the object, not to the button on it, so a click through this field has to look
        // the button up.
        p.buttonHolder = &button("Holder").gameObject();
        p.plainHolder = &engine.CreateObject("Plain");
        p.buttons = {p.okButton};
        // Gives the tap actions a two-part path to resolve, such as "Room/Stove". "Room/Oven" is
        // left out so that it fails.
        SceneObject& room = engine.CreateObject("Room");
        engine.CreateObject("Stove", &room);
        engine.CreateObject("Wall", &room);
        return p;
    }

    FakePointer& InstallPointer() {
        auto pointer = std::make_shared<FakePointer>();
        // Registered under the base type, which is the type the player can know. The local shared
        // pointer ends with this method, so the returned reference is good only as long as the
        // engine holds the service.
        engine.SetService<PointerSimulator>(pointer);
        return *pointer;
    }

    void Play(std::string_view text) {
        Result<Script> parsed = ParseScript(text, "test.script");
        // A fatal assertion leaves only this method, not the test that called it. After a parse
        // error the test goes on with player still empty.
        ASSERT_TRUE(parsed) << parsed.Error();
        player.emplace(engine, std::move(parsed).Value());
    }

    void RunFrames(int frames) {
        // Sixty steps make one second. An action at 0 runs in frame 1, one at 0.1 in frame 6 and
        // one at 0.5 in frame 30.
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }

    std::vector<std::string> Errors() {
        // Returns a copy made under the lock, so callers can walk it without holding the mutex.
        std::lock_guard lock(mutex);
        return errors;
    }

    // The error the script logged for `line`, empty when there is none.
    std::string ErrorOnLine(int line) {
        const std::string prefix = "test.script:" + std::to_string(line) + ": ";
        for (const std::string& error : Errors()) {
            if (error.starts_with(prefix)) return error;
        }
        return {};
    }

    // Declared first and so destroyed last, because control refers into it and the player is built
    // on it.
    Engine engine;
    AppControl& control;
    std::optional<ScriptPlayer> player;
    std::mutex mutex;
    std::vector<std::string> errors;
    std::uint64_t listener = 0;
};

TEST_F(ScriptPlayerTest, ActionsRunAtTheirUnscaledTimesAndSameFrameActionsInFileOrder) {
    ScriptProbe& probe = BuildWorld();
    engine.GetTime().SetTimeScale(0);  // a paused game still follows the script
    // The action at 0.25 stands after those at 0.5 but must run before them, while the two at 0.5
    // keep their file order, Count 2 before Count 1. The last Mark shares its time with quit and
    // follows it, so it must not run.
    Play(
        "at 0 call ScriptProbe.Mark\n"
        "at 0.5 call ScriptProbe.Count 2\n"
        "at 0.5 call ScriptProbe.Count 1\n"
        "at 0.25 call ScriptProbe.Mark\n"
        "at 1 quit\n"
        "at 1 call ScriptProbe.Mark\n");
    // Reaches 59/60, about 0.983 seconds, one frame short of the quit at 1.
    RunFrames(59);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"Mark@1", "Mark@15", "Count 2@30", "Count 1@30"}));
    EXPECT_FALSE(control.QuitRequested());
    EXPECT_FALSE(player->Finished());

    RunFrames(1);
    EXPECT_TRUE(control.QuitRequested());
    EXPECT_EQ(control.ExitCode(), 0);
    EXPECT_TRUE(player->Finished());
    EXPECT_FALSE(player->Failed());
    RunFrames(5);
    EXPECT_EQ(probe.notes.size(), 4u) << "nothing runs after quit";
    EXPECT_TRUE(Errors().empty());
}

struct ExpectLogCase {
    std::string name;
    std::string script;
    int failingLine;  // 0: the run passes
    // GoogleTest finds this through argument-dependent lookup and prints the case name rather than
    // the raw bytes of the struct.
    friend void PrintTo(const ExpectLogCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptExpectLogTest : public ScriptPlayerTest, public ::testing::WithParamInterface<ExpectLogCase> {};

TEST_P(ScriptExpectLogTest, NeedsAMatchingLineWrittenSinceLoadAndBeforeItsTime) {
    const ExpectLogCase& c = GetParam();
    BuildWorld();
    // Logged before Play creates the player, so an expect-log for this text has to fail.
    Log::Info("a line from before the script");
    Play(c.script);
    // The join makes sure the line is written before the first frame, so the case does not depend
    // on thread timing.
    std::thread([] { Log::Info("a line from a worker thread"); }).join();
    // Thirty frames reach 0.5 seconds. That is past the actions at 0.1 and 0.2 and far short of
    // the one at 100, which must neither pass nor fail the run.
    RunFrames(30);
    if (c.failingLine) {
        const std::string error = ErrorOnLine(c.failingLine);
        EXPECT_NE(error.find("expect-log: no log line containing"), std::string::npos) << error;
        EXPECT_TRUE(player->Failed());
        EXPECT_EQ(control.ExitCode(), 1);
    } else {
        EXPECT_TRUE(Errors().empty());
        EXPECT_FALSE(player->Failed());
        // None of these scripts has a quit action, so a passing run leaves the application going.
        EXPECT_FALSE(control.QuitRequested());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptExpectLogTest,
    ::testing::Values(
        ExpectLogCase{"WrittenEarlierInTheRun",
                      "at 0 call ScriptProbe.Say \"Order 7 served to table 2\"\nat 0.1 expect-log \"served "
                      "to table\"\n",
                      0},
        ExpectLogCase{"WrittenOnAWorkerThread", "at 0.1 expect-log \"from a worker\"\n", 0},
        ExpectLogCase{"NeverWritten",
                      "at 0 call ScriptProbe.Say \"hello\"\n# check\nat 0.1 expect-log \"goodbye\"\n", 3},
        ExpectLogCase{"WrittenTooLate", "at 0.1 expect-log \"late\"\nat 0.2 call ScriptProbe.Say \"late\"\n",
                      1},
        ExpectLogCase{"WrittenBeforeTheScriptLoaded", "at 0.1 expect-log \"from before the script\"\n", 1},
        ExpectLogCase{"ItsTimeNeverCame", "at 100 expect-log \"someday\"\n", 0}),
    [](const ::testing::TestParamInfo<ExpectLogCase>& info) { return info.param.name; });

TEST_F(ScriptPlayerTest, CallFindsTheTypeOrASubclassAndPassesIntAndTextArguments) {
    // The only live probe is of the subclass, so calls that name ScriptProbe must accept a derived
    // component.
    ScriptProbeChild& probe = BuildWorld<ScriptProbeChild>();
    Play(
        "at 0 call ScriptProbe.Count 3\n"
        "at 0 call ScriptProbe.Count -12\n"
        "at 0 call ScriptProbeChild.Name \"two words\"\n"
        "at 0 call ScriptProbe.Name 42\n"
        "at 0 call ScriptProbe.Name 007\n"
        "at 0 call ScriptProbe.Mark\n");
    RunFrames(1);
    // For a text parameter the argument keeps its spelling: 007 arrives as "007" and not as "7".
    // The Count calls show that the same kind of bare word becomes an int when the method takes
    // one, sign included.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"Count 3@1", "Count -12@1", "Name two words@1",
                                                     "Name 42@1", "Name 007@1", "Mark@1"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ScriptPlayerTest, ClickPressesTheButtonAFieldRefersToOrItsObjectHolds) {
    ScriptProbe& probe = BuildWorld();
    // The button on the "Holder" object, which the script reaches through an object reference.
    ScriptButton& held = *probe.buttonHolder->GetComponent<ScriptButton>();
    Play(
        "at 0 click ScriptProbe.okButton\n"
        "at 0.5 click ScriptProbe.okButton\n"
        "at 0.5 click ScriptProbe.buttonHolder\n");
    RunFrames(1);
    EXPECT_EQ(probe.okButton->clicks, 1);
    EXPECT_EQ(held.clicks, 0);
    // Brings the total to 30 frames, or 0.5 seconds, when the second click on okButton and the
    // click on the holder are both due.
    RunFrames(29);
    EXPECT_EQ(probe.okButton->clicks, 2);
    EXPECT_EQ(held.clicks, 1);
    EXPECT_EQ(probe.lockedButton->clicks, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ScriptPlayerTest, TapDragAndAppPauseReachThePointerAndTheEngine) {
    ScriptProbe& probe = BuildWorld();
    FakePointer& pointer = InstallPointer();
    Play(
        "at 0 tap Ok\n"
        "at 0 tap Room/Stove\n"
        "at 0 drag 0 1080 1920 0 0.5\n"
        "at 0.1 app-pause\n"
        "at 0.2 app-resume\n");
    RunFrames(1);
    EXPECT_EQ(pointer.taps, (std::vector<std::string>{"Ok", "Room/Stove"}));
    ASSERT_EQ(pointer.drags.size(), 1u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((pointer.drags[0] == ScriptDrag{{0, 1080}, {1920, 0}, 0.5}));
    RunFrames(6);
    EXPECT_TRUE(engine.IsApplicationPaused());
    // The script's clock has to keep running while the application is paused, or the resume at 0.2
    // would never come. It is due in frame 12 and 13 frames have run by now.
    RunFrames(6);
    EXPECT_FALSE(engine.IsApplicationPaused());
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"paused@6", "resumed@12"}));
    EXPECT_TRUE(Errors().empty());
}

struct FailureCase {
    std::string name;
    std::string action;
    std::string fragment;
    // False leaves the pointer service out, so that tap and drag fail for lack of a simulator.
    bool withPointer = true;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptFailureTest : public ScriptPlayerTest, public ::testing::WithParamInterface<FailureCase> {};

// The failing action sits on line 3, between two that work; the one after it must not run.
TEST_P(ScriptFailureTest, FailsTheRunNamingTheLineAndStops) {
    const FailureCase& c = GetParam();
    ScriptProbe& probe = BuildWorld();
    if (c.withPointer) InstallPointer();
    Play("at 0 call ScriptProbe.Mark\n# the faulty one\nat 0 " + c.action + "\nat 0 call ScriptProbe.Mark\n");
    // The first frame runs the script up to the failure. The second shows that the player stays
    // stopped and does not pick up the last Mark later.
    RunFrames(2);
    const std::string error = ErrorOnLine(3);
    EXPECT_NE(error.find(c.fragment), std::string::npos) << "logged: \"" << error << "\"";
    EXPECT_TRUE(player->Failed());
    EXPECT_TRUE(player->Finished());
    EXPECT_TRUE(control.QuitRequested());
    EXPECT_EQ(control.ExitCode(), 1);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"Mark@1"}));
    EXPECT_EQ(probe.hiddenButton->clicks + probe.lockedButton->clicks, 0);
}

// Each fragment is a part of the expected message, not the whole of it. CallNoLiveComponent names
// a registered type, but the world holds only the base ScriptProbe, which does not stand in for
// its subclass. CallIntWithText shows that a quoted "3" counts as text and is not turned into a
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailureTest,
    ::testing::Values(
        FailureCase{"TapMissingObject", "tap Nowhere", "tap: no active object \"Nowhere\""},
        FailureCase{"TapInactiveObject", "tap Hidden", "no active object \"Hidden\""},
        FailureCase{"TapMissingPath", "tap Room/Oven", "no active object \"Room/Oven\""},
        FailureCase{"TapRefusedBySimulator", "tap Room/Wall", "tap \"Room/Wall\": Wall has no collider"},
        FailureCase{"TapWithoutSimulator", "tap Ok", "no pointer simulator", false},
        FailureCase{"DragWithoutSimulator", "drag 0 0 10 10 1", "no pointer simulator", false},
        FailureCase{"CallUnknownType", "call Nobody.Mark", "no component type is registered as \"Nobody\""},
        FailureCase{"CallNoLiveComponent", "call ScriptProbeChild.Mark", "no live ScriptProbeChild"},
        FailureCase{"CallUnknownMethod", "call ScriptProbe.Fly", "has no method \"Fly\""},
        FailureCase{"CallIntWithoutArgument", "call ScriptProbe.Count", "takes a whole number"},
        FailureCase{"CallIntWithText", "call ScriptProbe.Count \"3\"", "takes a whole number"},
        FailureCase{"CallNoArgumentWithOne", "call ScriptProbe.Mark 1", "takes no argument"},
        FailureCase{"CallTextWithoutArgument", "call ScriptProbe.Name", "takes a text argument"},
        FailureCase{"CallThatThrows", "call ScriptProbe.Throw", "the method threw"},
        FailureCase{"ClickUnknownType", "click Nobody.okButton", "no component type is registered"},
        FailureCase{"ClickMissingField", "click ScriptProbe.cancelButton", "has no field \"cancelButton\""},
        FailureCase{"ClickValueField", "click ScriptProbe.count", "the field is not a reference"},
        FailureCase{"ClickListField", "click ScriptProbe.buttons", "a list of references"},
        FailureCase{"ClickEmptyField", "click ScriptProbe.emptyButton", "the field is empty"},
        FailureCase{"ClickObjectWithoutButton", "click ScriptProbe.plainHolder", "holds no button"},
        FailureCase{"ClickInactiveButton", "click ScriptProbe.hiddenButton", "the button is not active"},
        FailureCase{"ClickNotInteractable", "click ScriptProbe.lockedButton",
                    "the button is not interactable"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(ScriptPlayerTest, AClickOnADestroyedButtonFails) {
    ScriptProbe& probe = BuildWorld();
    Play("at 0.1 click ScriptProbe.okButton\n");
    // The button goes after the script has loaded but before its click is due in frame 6. The
    // probe's reference then reads as empty, which gives the same message as a field that was
    // never set.
    engine.Destroy(&probe.okButton->gameObject());
    RunFrames(10);
    EXPECT_NE(ErrorOnLine(1).find("the field is empty"), std::string::npos);
    EXPECT_EQ(control.ExitCode(), 1);
}

}  // namespace
}  // namespace engine
