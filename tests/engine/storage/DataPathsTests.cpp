#include "engine/storage/DataPaths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(DataPathsTest, PicksTheFirstSourceThatNamesAFolder) {
    struct Case {
        DataDirSources sources;
        std::string expected;
    };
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
    EXPECT_FALSE(ResolveDataDir({"", "relative", ""}));
    EXPECT_TRUE(ResolveDataDir({"relative/data", "", ""}).Value().is_absolute());
}

TEST(DataPathsTest, PrepareCreatesTheFolderAndClearsLeftoverTemporaries) {
    test_support::TempDir dir;
    const auto created = PrepareDataDir({"", (dir / "xdg").string(), ""});
    ASSERT_TRUE(created) << created.Error();
    EXPECT_EQ(created.Value(), dir / "xdg" / "brisolo");
    EXPECT_TRUE(std::filesystem::is_directory(created.Value()));

    std::ofstream(created.Value() / "saveFile.sv.tmp-77-0") << "half";
    std::ofstream(created.Value() / "saveFile.sv") << "whole";
    ASSERT_TRUE(PrepareDataDir({created.Value().string(), "", ""}));
    EXPECT_FALSE(std::filesystem::exists(created.Value() / "saveFile.sv.tmp-77-0"));
    EXPECT_TRUE(std::filesystem::exists(created.Value() / "saveFile.sv"));

    std::ofstream(dir / "plain-file") << "in the way";
    EXPECT_FALSE(PrepareDataDir({(dir / "plain-file").string(), "", ""}));
}

}  // namespace
}  // namespace engine
