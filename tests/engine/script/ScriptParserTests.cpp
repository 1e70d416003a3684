/*
 * Checks the script parser on malformed lines, on a script that uses each kind of action, and on
 * files. A script is a list of lines reading 'at SECONDS ACTION', which ParseScript turns into
 * timed steps that remember their line. One bad line fails the whole parse, and the error starts
 * with the source name and line number. LoadScriptFile gives the same results with the file's path
 * as the source name.
 */
#include "engine/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(ScriptParserTest, MalformedLinesFailTheLoadNamingTheirLine) {
    struct Case {
        std::string text;
        // Counted from 1, with blank and comment lines included: in the warm-up case below the
        // faulty line is the fourth.
        int line;
        std::string fragment;
    };
    // The rows go from the line's frame (time and action) through TYPE.FIELD targets and quoting
    // to the number and values of arguments. Quotes matter: a quoted time, action or target is
    // refused even where the same word unquoted would do. In the row ending with an escaped quote,
    // that quote belongs to the text, so nothing closes it.
    const std::vector<Case> cases = {
        {"at 1 jump", 1, "unknown action \"jump\""},
        {"# warm-up\n\nat 1 quit\ntap Table", 4, "a line reads 'at SECONDS ACTION'"},
        {"at", 1, "missing the time"},
        {"at 1", 1, "missing the action"},
        {"at -1 quit", 1, "time -1 is negative"},
        {"at soon quit", 1, "\"soon\" is not a number"},
        {"at nan quit", 1, "\"nan\" is not a number"},
        {"at \"1\" quit", 1, "\"1\" is not a number"},
        {"at 0 quit\r\nat 1s quit\r\n", 2, "\"1s\" is not a number"},
        {"at 1 \"quit\"", 1, "unknown action"},
        {"at 1 click Panel", 1, "expected TYPE.FIELD, not \"Panel\""},
        {"at 1 click .okButton", 1, "expected TYPE.FIELD"},
        {"at 1 click Panel.", 1, "expected TYPE.FIELD"},
        {"at 1 click Panel.ok.more", 1, "expected TYPE.FIELD"},
        {"at 1 click \"Panel.ok\"", 1, "expected TYPE.FIELD"},
        {"at 1 call Panel", 1, "expected TYPE.METHOD"},
        {"at 1 expect-log \"never closed", 1, "unterminated quoted text"},
        {"at 1 expect-log \"ends with \\\"", 1, "unterminated quoted text"},
        {"at 1 expect-log \"a\"b", 1, "followed by a space"},
        {"at 1 tap a\"b\"", 1, "a quote inside a word"},
        {"at 1 quit now", 1, "extra arguments after 'quit'"},
        {"at 1 app-pause 2", 1, "extra arguments after 'app-pause'"},
        {"at 1 tap Table Chair", 1, "extra arguments after 'tap NAME_OR_PATH'"},
        {"at 1 call A.B 1 2", 1, "extra arguments after 'call TYPE.METHOD [ARG]'"},
        {"at 1 expect-log \"a\" \"b\"", 1, "extra arguments"},
        {"at 1 tap", 1, "missing arguments: 'tap NAME_OR_PATH'"},
        {"at 1 drag 0 0 10", 1, "missing arguments: 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"at 1 drag 0 0 x 10 1", 1, "drag coordinate \"x\" is not a number"},
        {"at 1 drag 0 0 1 1 -2", 1, "drag duration -2 is negative"},
        {"at 1 tap \"\"", 1, "needs an object name"},
        {"at 1 expect-log \"\"", 1, "needs a text"},
    };
    for (const Case& c : cases) {
        Result<Script> parsed = ParseScript(c.text, "bad.script");
        ASSERT_FALSE(parsed) << c.text;
        // The error must begin with exactly this, for instance "bad.script:4: ", while the
        // fragment may stand anywhere in it.
        const std::string prefix = "bad.script:" + std::to_string(c.line) + ": ";
        EXPECT_TRUE(parsed.Error().starts_with(prefix)) << c.text << " -> " << parsed.Error();
        EXPECT_NE(parsed.Error().find(c.fragment), std::string::npos) << c.text << " -> " << parsed.Error();
    }
}

TEST(ScriptParserTest, EveryActionParsesWithItsLineAndTime) {
    const std::string text =
        "\xEF\xBB\xBF# A morning at the restaurant\n"
        "\n"
        "at 0 tap Table\n"
        "at 0.5 tap \"Kitchen/Big Stove\"   # a path with a space\n"
        "\tat 1.25\tclick MapView.playButton\r\n"
        "at 2 call LevelManager.StartLevel 3\n"
        "at 2 call LevelManager.StartLevel -3\n"
        "at 2 call Hud.ShowText \"say \\\"hi\\\" \\\\ #1\"\n"
        "at 2 call Hud.ShowText 007\n"
        "at 2 call Hud.ShowText plain#word\n"
        "at 2 call Hud.Refresh\n"
        "at 3 drag 100 200.5 -10 1080 0.75\n"
        "at 4 app-pause\n"
        "at 4.5 app-resume\n"
        "at 5 expect-log \"Level 3 started\"\n"
        "at 6 expect-log served\n"
        "at 1e1 quit";
    Result<Script> parsed = ParseScript(text, "good.script");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed.Value().source, "good.script");

    struct Expected {
        int line;
        double time;
        ScriptStep step;
    };
    // Shows how the argument of a call gets its type: 3 and -3 become numbers, while 007 stays
    // text and so keeps its zeros. A call without an argument holds an empty one. A # inside a
    // word or quotes is part of the text and starts no comment. The time 1e1 is read as 10.
    const std::vector<Expected> expected = {
        {3, 0, ScriptTap{"Table"}},
        {4, 0.5, ScriptTap{"Kitchen/Big Stove"}},
        {5, 1.25, ScriptClick{"MapView", "playButton"}},
        {6, 2, ScriptCall{"LevelManager", "StartLevel", 3}},
        {7, 2, ScriptCall{"LevelManager", "StartLevel", -3}},
        {8, 2, ScriptCall{"Hud", "ShowText", std::string("say \"hi\" \\ #1")}},
        {9, 2, ScriptCall{"Hud", "ShowText", std::string("007")}},
        {10, 2, ScriptCall{"Hud", "ShowText", std::string("plain#word")}},
        {11, 2, ScriptCall{"Hud", "Refresh", {}}},
        {12, 3, ScriptDrag{{100, 200.5f}, {-10, 1080}, 0.75}},
        {13, 4, ScriptAppPause{true}},
        {14, 4.5, ScriptAppPause{false}},
        {15, 5, ScriptExpectLog{"Level 3 started"}},
        {16, 6, ScriptExpectLog{"served"}},
        {17, 10, ScriptQuit{}},
    };
    const auto& actions = parsed.Value().actions;
    // Stops the test on a wrong count, since the loop indexes both lists by the expected size.
    ASSERT_EQ(actions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actions[i].line, expected[i].line) << "action " << i;
        EXPECT_DOUBLE_EQ(actions[i].time, expected[i].time) << "line " << expected[i].line;
        // Compares the whole step, so both the kind of action and its values must match.
        EXPECT_TRUE(actions[i].step == expected[i].step) << "line " << expected[i].line;
    }
}

TEST(ScriptParserTest, FilesAreNamedByTheirPathInErrors) {
    test_support::TempDir dir;
    const auto good = dir / "good.script";
    const auto bad = dir / "bad.script";
    // The stream is a temporary, closed at the end of its statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream(good) << "at 1 quit\n";
    std::ofstream(bad) << "at 1 quit\n\nat 2 dance\n";

    Result<Script> loaded = LoadScriptFile(good);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value().source, good.string());
    EXPECT_EQ(loaded.Value().actions.size(), 1u);

    Result<Script> malformed = LoadScriptFile(bad);
    ASSERT_FALSE(malformed);
    EXPECT_TRUE(malformed.Error().starts_with(bad.string() + ":3: ")) << malformed.Error();

    Result<Script> missing = LoadScriptFile(dir / "absent.script");
    ASSERT_FALSE(missing);
    // A file that cannot be read has no line to name: the path is followed directly by a colon and
    // a space.
    EXPECT_TRUE(missing.Error().starts_with((dir / "absent.script").string() + ": ")) << missing.Error();
}

}  // namespace
}  // namespace engine
