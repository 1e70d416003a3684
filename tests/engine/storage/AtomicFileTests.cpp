/*
 * Exercises whole-file replacement and size-bounded reading on real files, with a temporary folder
 * made fresh for each test. Content goes out through WriteFileAtomic and comes back through
 * ReadFileBounded, while a directory listing shows what else was left beside the target. A write
 * option simulates a crash, so the leftover that the cleanup later removes is one the writer
 * itself made. Failures come back as results with a message, and the tests match fragments of that
 * text.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void WritePlain(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A failed read is recorded as a test failure and yields an empty text, so the caller's comparison
// still runs. The limit, 1 << 20, is 1048576 bytes, far above anything written here.
std::string ReadAll(const std::filesystem::path& path) {
    auto bytes = ReadFileBounded(path, 1 << 20);
    EXPECT_TRUE(bytes) << bytes.Error();
    return bytes ? bytes.Value() : "";
}

TEST(AtomicFileTest, WritesAndReplacesWithoutLeavingTemporaries) {
    test_support::TempDir dir;
    const auto path = dir / "saveFile.sv";
    ASSERT_TRUE(WriteFileAtomic(path, "first"));
    EXPECT_EQ(ReadAll(path), "first");
    // The explicit length of 4 keeps the bytes after the embedded null; without it the text would
    // end at the a.
    const std::string binary("a\0b\xFF", 4);
    ASSERT_TRUE(WriteFileAtomic(path, binary));
    EXPECT_EQ(ReadAll(path), binary);
    ASSERT_TRUE(WriteFileAtomic(path, ""));
    EXPECT_EQ(ReadAll(path), "");
    EXPECT_EQ(FileNames(dir.Path()), (std::set<std::string>{"saveFile.sv"}));
}

TEST(AtomicFileTest, AnInterruptedWriteKeepsTheOldFileAndItsTemporaryIsClearedLater) {
    for (AtomicWriteStop stop : {AtomicWriteStop::AfterHalfTheBytes, AtomicWriteStop::BeforeRename}) {
        // Each stop point gets its own folder, so the count of two names below cannot include a
        // file from the other pass.
        test_support::TempDir dir;
        const auto path = dir / "settings.json";
        ASSERT_TRUE(WriteFileAtomic(path, "old content"));

        const auto interrupted =
            WriteFileAtomic(path, "new content that never lands", {.simulateCrash = stop});
        EXPECT_FALSE(interrupted);
        EXPECT_EQ(ReadAll(path), "old content");
        const auto names = FileNames(dir.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [](const std::string& name) { return IsAtomicTempFileName(name); }));

        // This name ends in .tmp but has no two numbers after it, so the cleanup must pass it by
        // and count only the one real leftover.
        WritePlain(dir / "notes.tmp", "kept");
        EXPECT_EQ(RemoveLeftoverTempFiles(dir.Path()), 1);
        EXPECT_EQ(FileNames(dir.Path()), (std::set<std::string>{"settings.json", "notes.tmp"}));
        ASSERT_TRUE(WriteFileAtomic(path, "after restart"));
        EXPECT_EQ(ReadAll(path), "after restart");
    }
}

TEST(AtomicFileTest, TemporaryNamesAreRecognisedExactly) {
    struct Case {
        std::string_view name;
        bool temporary;
    };
    // The accepted shape is a non-empty base name, .tmp-, digits, a dash and digits, right up to
    // the end. So a.tmp-1-22 passes, while .tmp-1-2 has nothing in front and a.tmp-1-2.bak carries
    // on afterwards.
    for (const auto& c :
         {Case{"settings.json.tmp-1234-0", true}, Case{"a.tmp-1-22", true}, Case{"a.tmp-1-", false},
          Case{".tmp-1-2", false}, Case{"a.tmp-x-1", false}, Case{"a.tmp-12", false},
          Case{"a.tmp-1-2.bak", false}, Case{"settings.json", false}})
        EXPECT_EQ(IsAtomicTempFileName(c.name), c.temporary) << c.name;
}

TEST(AtomicFileTest, FailuresAreReportedNotThrown) {
    test_support::TempDir dir;
    const auto missingFolder = WriteFileAtomic(dir / "no" / "such" / "file", "x");
    ASSERT_FALSE(missingFolder);
    EXPECT_NE(missingFolder.Error().find("cannot create"), std::string::npos) << missingFolder.Error();
    // Joining an empty component leaves a trailing separator, so the path names no file to
    // replace.
    EXPECT_FALSE(WriteFileAtomic(dir.Path() / "", "x"));
    EXPECT_EQ(RemoveLeftoverTempFiles(dir / "absent"), 0);
}

TEST(ReadFileBoundedTest, RefusesWhatItCannotReadWhole) {
    test_support::TempDir dir;
    WritePlain(dir / "ten", "0123456789");
    // An ordinary blocking open of a pipe for reading waits for a writer, and there is none here,
    // so a reader that opened it that way would hang instead of refusing.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    // The limit is inclusive: ten bytes pass at 10 and are refused at 9, not cut short.
    auto exact = ReadFileBounded(dir / "ten", 10);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact.Value(), "0123456789");
    struct Case {
        std::string name;
        std::size_t limit;
        std::string_view reason;
    };
    for (const auto& c : {Case{"ten", 9, "over the limit"}, Case{"missing", 10, "No such file"},
                          Case{".", 10, "not a regular file"}, Case{"pipe", 10, "not a regular file"}}) {
        const auto read = ReadFileBounded(dir / c.name, c.limit);
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << read.Error();
    }
}

}  // namespace
}  // namespace engine
