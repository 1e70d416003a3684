/*
 * Covers how the data folder is chosen, created and locked. ResolveDataDir turns up to three
 * sources into one path, and PrepareDataDir makes that folder, locks it and clears leftover
 * temporaries when it holds the lock. The lock lives in the returned value, so how long a test
 * keeps that value decides whether the next call on the same folder succeeds.
 */
#include "engine/storage/DataPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(DataPathsTest, PicksTheFirstSourceThatNamesAFolder) {
    struct Case {
        DataDirSources sources;
        std::string expected;
    };
    // Earlier sources win. The first is used as the folder itself, while the other two have the
    // program's own subfolder added. Paths are normalised, so /games/./x/../data becomes
    // /games/data, and a relative second source is skipped in favour of the home folder.
    const Case cases[] = {
        {{"/games/data", "/xdg", "/home/cook"}, "/games/data"},
        {{"/games/data/", "", ""}, "/games/data"},
        {{"/games/./x/../data", "", ""}, "/games/data"},
        {{"", "/xdg", "/home/cook"}, "/xdg/brisolo"},
        {{"", "relative/xdg", "/home/cook"}, "/home/cook/.local/share/brisolo"},
        {{"", "", "/home/cook"}, "/home/cook/.local/share/brisolo"},
    };
    for (const auto& c : cases) {
        const auto folder = ResolveDataDir(c.sources);
        ASSERT_TRUE(folder) << folder.Error();
        EXPECT_EQ(folder.Value(), std::filesystem::path(c.expected)) << c.sources.dataDirArgument;
    }
    // A relative path is refused as the second source but accepted as the first, where it is made
    // absolute.
    EXPECT_FALSE(ResolveDataDir({"", "relative", ""}));
    EXPECT_TRUE(ResolveDataDir({"relative/data", "", ""}).Value().is_absolute());
}

TEST(DataPathsTest, PrepareCreatesTheFolderAndClearsLeftoverTemporaries) {
    test_support::TempDir dir;
    const std::filesystem::path folder = dir / "xdg" / "brisolo";
    {
        // The inner scope releases this lock before the folder is prepared again below; while it
        // is held, that call would be refused.
        const auto created = PrepareDataDir({"", (dir / "xdg").string(), ""});
        ASSERT_TRUE(created) << created.Error();
        EXPECT_EQ(created.Value().path, folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(created.Value().lock.IsHeld());
    }

    // These streams are unnamed, so each file is flushed and closed at the end of its statement,
    // before the cleanup looks at the folder.
    std::ofstream(folder / "saveFile.sv.tmp-77-0") << "half";
    std::ofstream(folder / "saveFile.sv") << "whole";
    ASSERT_TRUE(PrepareDataDir({folder.string(), "", ""}));
    EXPECT_FALSE(std::filesystem::exists(folder / "saveFile.sv.tmp-77-0"));
    EXPECT_TRUE(std::filesystem::exists(folder / "saveFile.sv"));

    std::ofstream(dir / "plain-file") << "in the way";
    EXPECT_FALSE(PrepareDataDir({(dir / "plain-file").string(), "", ""}));
}

TEST(DataPathsTest, AFolderHeldByAnotherRunIsRefusedAndItsTemporariesKept) {
    test_support::TempDir dir;
    const auto first = PrepareDataDir({dir.Path().string(), "", ""});
    ASSERT_TRUE(first) << first.Error();
    // Written only after the first call, which would have cleared it. The refused call must leave
    // it, since the holder may still be writing it.
    std::ofstream(dir / "saveFile.sv.tmp-77-0") << "being written";

    // flock locks belong to the open file, so a second open in this process is refused like another
    // process would be.
    const auto second = PrepareDataDir({dir.Path().string(), "", ""});
    ASSERT_FALSE(second);
    EXPECT_NE(second.Error().find(dir.Path().string()), std::string::npos) << second.Error();
    EXPECT_NE(second.Error().find("in use"), std::string::npos) << second.Error();
    EXPECT_TRUE(std::filesystem::exists(dir / "saveFile.sv.tmp-77-0"));
}

TEST(DataPathsTest, TheLockGoesWithItsHolder) {
    test_support::TempDir dir;
    {
        DataDirLock held = DataDirLock::Acquire(dir.Path());
        ASSERT_TRUE(held.IsHeld()) << held.Error();
        EXPECT_EQ(DataDirLock::Acquire(dir.Path()).GetOutcome(), DataDirLock::Outcome::InUse);
        // Moving hands the lock over without a gap: the folder stays in use until the new holder
        // goes at the end of the scope.
        DataDirLock moved = std::move(held);
        EXPECT_EQ(DataDirLock::Acquire(dir.Path()).GetOutcome(), DataDirLock::Outcome::InUse);
    }
    EXPECT_TRUE(DataDirLock::Acquire(dir.Path()).IsHeld());
}

TEST(DataPathsTest, AFolderWhereNoLockFileCanBeMadeIsUsedWithoutTouchingItsTemporaries) {
    test_support::TempDir dir;
    std::ofstream(dir / "saveFile.sv.tmp-77-0") << "half";
    // A directory under the lock file's name makes the lock Unavailable rather than InUse. The
    // folder is still accepted, but with no lock nothing proves that a temporary is abandoned, so
    // it stays.
    std::filesystem::create_directory(dir / "brisolo.lock");  // stands in for a read-only folder
    const auto prepared = PrepareDataDir({dir.Path().string(), "", ""});
    ASSERT_TRUE(prepared) << prepared.Error();
    EXPECT_EQ(prepared.Value().lock.GetOutcome(), DataDirLock::Outcome::Unavailable);
    EXPECT_TRUE(std::filesystem::exists(dir / "saveFile.sv.tmp-77-0"));
}

}  // namespace
}  // namespace engine
