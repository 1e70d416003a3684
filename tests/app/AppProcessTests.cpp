/*
 * Runs the real game executable as a child process and checks how it ends from the outside. The
 * tests wait for a line that shows the game is up, send a signal or start a rival process, and
 * then judge the exit status and the console output.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_test {
namespace {

// A line every run writes from its first scene, once frames are running (the splash screen's content
// check).
constexpr const char* kRunning = "Remote content to download";
// An upper limit for a slow start; the wait returns as soon as the line appears.
constexpr double kStartSeconds = 90;

std::vector<std::string> Arguments(const test_support::TempDir& dataDir, bool headless) {
    std::vector<std::string> arguments{"--data-dir", dataDir.Path().string(), "--offline"};
    if (headless) arguments.push_back("--headless");
    return arguments;
}

TEST(AppProcessTest, TermAndInterruptQuitCleanlyWithStatusZeroHeadlessAndInAWindow) {
    for (const bool headless : {true, false}) {
        for (const int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(headless ? "headless, " : "window, ") +
                         (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
            // A fresh folder for each of the four combinations keeps one run's data from affecting
            // the next. It is declared before the process, so the child is gone before the folder
            // is removed.
            test_support::TempDir dataDir;
            GameProcess game(Arguments(dataDir, headless), dataDir / "console.txt");
            ASSERT_TRUE(game.Started());
            ASSERT_TRUE(game.WaitForOutput(kRunning, kStartSeconds)) << game.Output();
            game.Signal(signal);
            // A game that died from the signal instead of handling it would give 143 for SIGTERM
            // (128 + 15) or 130 for SIGINT (128 + 2).
            EXPECT_EQ(game.WaitForExit(30), 0) << game.Output();
            EXPECT_NE(game.Output().find("Quit after"), std::string::npos) << game.Output();
        }
    }
}

TEST(AppProcessTest, ASecondRunOnTheSameDataFolderSaysItIsInUseAndExitsWithOne) {
    test_support::TempDir dataDir;
    // The console files have a folder of their own, so they stay out of the data folder the runs
    // compete for.
    test_support::TempDir logs;
    GameProcess first(Arguments(dataDir, true), logs / "first.txt");
    ASSERT_TRUE(first.WaitForOutput(kRunning, kStartSeconds)) << first.Output();

    GameProcess second(Arguments(dataDir, true), logs / "second.txt");
    EXPECT_EQ(second.WaitForExit(30), 1) << second.Output();
    EXPECT_NE(second.Output().find(dataDir.Path().string() + " is in use"), std::string::npos)
        << second.Output();
    // The refusal has to come before the first scene runs, not after the game has already started
    // on the folder.
    EXPECT_EQ(second.Output().find(kRunning), std::string::npos) << second.Output();

    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitForExit(30), 0) << first.Output();
    // Once the first run is gone the folder is free again.
    GameProcess third(Arguments(dataDir, true), logs / "third.txt");
    // This run is never told to quit; the destructor kills it at the end of the test.
    EXPECT_TRUE(third.WaitForOutput(kRunning, kStartSeconds)) << third.Output();
}

}  // namespace
}  // namespace app_test
