/*
 * Checks how controller documents become AnimatorController objects, first from JSON text and then
 * from files. The parser tests call Parse directly and look at either the error text or the
 * resulting states, parameters and tracks, while a track built by hand is sampled on its own. The
 * fixture tests write documents into a temporary folder, register that folder as the engine's
 * DocumentSource and let Animator components load them by key. The last test loads the asset files
 * themselves, so a document there that stops parsing fails here.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Yields the "states" member without the outer braces, so a case can put "parameters", "default"
// or "anyState" in front of it and close the object itself. idleExtra lands inside the first state
// and has to bring its own leading comma; "other" is there as a valid transition target.
std::string StateList(const std::string& idleExtra) {
    return R"("states": [{"name": "idle")" + idleExtra + R"(}, {"name": "other"}])";
}

TEST(AnimatorControllerTest, RejectsMalformedControllersNamingTheFault) {
    struct Case {
        const char* name;
        std::string json;
        const char* fault;
    };
    // Each text is well-formed JSON with one thing wrong, so the failure comes from Parse and not
    // from the JSON reader. Some cases lean on defaults: "key past the length" gives no length,
    // which makes the state 1 s long and puts its key at 2 outside.
    const std::vector<Case> cases = {
        {"not an object", "[]", "expected an object"},
        {"no states", "{}", "\"states\" is missing"},
        {"empty states", R"({"states": []})", "at least one state"},
        {"nameless state", R"({"states": [{}]})", "\"name\" is missing"},
        {"duplicate state", R"({"states": [{"name": "a"}, {"name": "a"}]})", "two states are named \"a\""},
        {"zero length", "{" + StateList(R"(, "length": 0)") + "}", "must be above 0"},
        {"unknown default", R"({"default": "nope", )" + StateList("") + "}", "no state is named \"nope\""},
        {"unknown target", "{" + StateList(R"(, "transitions": [{"to": "nope", "exitTime": 1}])") + "}",
         "no state is named \"nope\""},
        {"transition with nothing to wait for",
         "{" + StateList(R"(, "transitions": [{"to": "other"}])") + "}", "needs a condition"},
        {"undeclared parameter",
         "{" + StateList(R"(, "transitions": [{"to": "other", "when": [{"trigger": "go"}]}])") + "}",
         "no parameter is named \"go\""},
        {"wrong parameter type",
         R"({"parameters": {"go": "bool"}, )" +
             StateList(R"(, "transitions": [{"to": "other", "when": [{"trigger": "go"}]}])") + "}",
         "has another type"},
        {"int without comparison",
         R"({"parameters": {"n": "int"}, )" +
             StateList(R"(, "transitions": [{"to": "other", "when": [{"int": "n"}]}])") + "}",
         "needs equals"},
        {"unknown parameter type", R"({"parameters": {"x": "float"}, )" + StateList("") + "}", "\"float\""},
        {"unknown property",
         "{" + StateList(R"(, "tracks": [{"property": "colour", "keys": [[0, 1]]}])") + "}", "\"colour\""},
        {"keys out of order",
         "{" + StateList(R"(, "tracks": [{"property": "alpha", "keys": [[0.5, 1], [0.2, 0]]}])") + "}",
         "time order"},
        {"key past the length",
         "{" + StateList(R"(, "tracks": [{"property": "alpha", "keys": [[2, 1]]}])") + "}", "outside"},
        {"position needs x and y",
         "{" + StateList(R"(, "tracks": [{"property": "position", "keys": [[0, 1]]}])") + "}", "[x, y]"},
        {"relative sprites",
         "{" + StateList(R"(, "tracks": [{"property": "sprite", "relative": true, "keys": [[0, "a"]]}])") +
             "}",
         "cannot be relative"},
        {"event without method", "{" + StateList(R"(, "events": [{"time": 0}])") + "}",
         "\"method\" is missing"},
        {"any-state exit time", R"({"anyState": [{"to": "other", "exitTime": 1}], )" + StateList("") + "}",
         "no exit time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = AnimatorController::Parse(Json::parse(c.json), "Broken");
        // An ASSERT here ends the whole test at the first document that parses, because the lines
        // below read an error that exists only on failure.
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().find("\"Broken\""), std::string::npos) << parsed.Error();
        EXPECT_NE(parsed.Error().find(c.fault), std::string::npos) << parsed.Error();
    }
}

TEST(AnimatorControllerTest, ReadsDefaultsAndShorthands) {
    // "go" uses the short form, a bare type name, where the other two parameters spell out type
    // and default. The default state is named "b" and is stored as its index, 1; a bool default of
    // true is stored as the integer 1.
    auto parsed = AnimatorController::Parse(Json::parse(R"({
      "parameters": {"open": {"type": "bool", "default": true}, "n": {"type": "int", "default": -2}, "go": "trigger"},
      "default": "b",
      "states": [{"name": "a", "length": 0.4, "frames": ["x", "y"]}, {"name": "b"}]})"),
                                            "Good");
    ASSERT_TRUE(parsed) << parsed.Error();
    const AnimatorController& c = *parsed.Value();
    EXPECT_EQ(c.DefaultState(), 1);
    ASSERT_NE(c.FindParameter("open"), nullptr);
    EXPECT_EQ(c.FindParameter("open")->defaultValue, 1);
    EXPECT_EQ(c.FindParameter("n")->defaultValue, -2);
    EXPECT_EQ(c.FindParameter("go")->type, AnimatorParameterType::Trigger);
    // The "frames" list becomes an ordinary sprite track. Two frames over a length of 0.4 s get
    // 0.2 s each, so the samples at 0.19 and 0.21 sit on either side of the switch from "x" to
    // "y".
    const AnimationTrack& frames = c.States()[0].tracks.at(0);
    EXPECT_EQ(frames.property, AnimatedProperty::Sprite);
    EXPECT_EQ(frames.SpriteAt(0.19f), "x");
    EXPECT_EQ(frames.SpriteAt(0.21f), "y");
    EXPECT_EQ(c.States()[1].length, 1.0f);
}

TEST(AnimatorControllerTest, TrackSamplingInterpolatesAndHoldsItsEnds) {
    AnimationTrack track{.path = "",
                         .property = AnimatedProperty::Position,
                         .relative = false,
                         .keys = {{.time = 0.2f, .value = {0, 0}, .sprite = {}},
                                  {.time = 0.6f, .value = {4, -2}, .sprite = {}}}};
    struct Case {
        float time;
        Vec2 expected;
    };
    // At 0.3 the track is (0.3 - 0.2) / (0.6 - 0.2) = 0.25 of the way between its keys, which
    // gives (1, -0.5). Times before the first key or after the last one take that key's value and
    // are not extrapolated.
    for (const Case& c :
         std::vector<Case>{{0, {0, 0}}, {0.2f, {0, 0}}, {0.3f, {1, -0.5f}}, {0.6f, {4, -2}}, {5, {4, -2}}}) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(track.Sample(c.time).x, c.expected.x, 1e-5);
        EXPECT_NEAR(track.Sample(c.time).y, c.expected.y, 1e-5);
    }
}

class ControllerDocumentsTest : public ::testing::Test {
protected:
    void Write(const std::string& key, const std::string& text) {
        const auto file = dir.Path() / (key + ".json");
        // Keys such as "animators/Door" contain a folder, and an ofstream does not create missing
        // folders. The temporary stream on the next line closes at the end of its statement, so
        // the text is on disk before the engine looks for it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Declared before the engine and so destroyed after it: the folder outlives whatever might
    // still read from it.
    test_support::TempDir dir;
    Engine engine;
};

TEST_F(ControllerDocumentsTest, AnAnimatorLoadsItsControllerByKeyOnce) {
    Write("animators/Door", R"({"states": [{"name": "shut", "loop": true}]})");
    engine.SetService<DocumentSource>(std::make_shared<FolderDocumentSource>(dir.Path()));
    std::vector<Animator*> doors;
    for (const char* name : {"DoorA", "DoorB"}) {
        SceneObject& object = engine.CreateObject(name);
        // Adding the component to an active object would wake it while its controller key is still
        // empty.
        object.SetActive(false);
        auto* animator = object.AddComponent<Animator>();
        animator->controller = "animators/Door";
        object.SetActive(true);  // wakes with the field set, as a scene would
        doors.push_back(animator);
    }
    EXPECT_EQ(doors[0]->CurrentStateName(), "shut");
    // Equal pointers show that both doors share one parsed controller, not two copies of the same
    // document.
    EXPECT_EQ(doors[0]->Controller(), doors[1]->Controller());

    // Set from code after waking: loads on the next frame.
    auto* late = engine.CreateObject("Late").AddComponent<Animator>();
    late->controller = "animators/Door";
    engine.Step(1.0 / 60);
    EXPECT_EQ(late->CurrentStateName(), "shut");
}

TEST_F(ControllerDocumentsTest, AMissingOrBrokenControllerIsReportedOnceAndTheAnimatorStillRecords) {
    Write("animators/Broken", R"({"states": 3})");
    engine.SetService<DocumentSource>(std::make_shared<FolderDocumentSource>(dir.Path()));
    // Both figures stay in the same engine, so during the second pass the first one is stepped
    // again. Its failure must stay silent then, or the second error count would be 2.
    for (const char* key : {"animators/Missing", "animators/Broken"}) {
        SCOPED_TRACE(key);
        std::vector<std::string> errors;
        const auto id = Log::AddListener([&errors](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        auto* animator = engine.CreateObject("Figure").AddComponent<Animator>();
        animator->controller = key;
        for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
        animator->SetTrigger("idle");
        // The listener holds a reference to this pass's errors vector and has to go before that
        // vector does.
        Log::RemoveListener(id);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(animator->CurrentStateName(), "");
        EXPECT_EQ(animator->LastTrigger(), "idle");
    }
}

TEST(ShippedAnimatorsTest, EveryControllerInTheAssetsParses) {
    const std::filesystem::path folder = std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "animators";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::string error;
        EXPECT_NE(AnimatorControllers::LoadFile(entry.path(), error), nullptr) << error;
        ++count;
    }
    // Without a minimum, a folder with no .json files would pass with nothing checked.
    EXPECT_GE(count, 2);
}

}  // namespace
}  // namespace engine
