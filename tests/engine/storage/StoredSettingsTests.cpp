/*
 * Tests a key-value settings store by changing it through one instance and reading it through
 * another on the same folder. Setters and deletions must reach the disk without a call to Save,
 * which is used directly only to see whether writing works. Loading happens in the constructor,
 * where a damaged file is moved aside under a name stamped with the clock's time. The clock is
 * therefore fixed, so the tests can spell that name out.
 */
#include "engine/storage/StoredSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Takes the bytes unchanged. A file that cannot be opened also gives an empty text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class StoredSettingsTest : public ::testing::Test {
protected:
    test_support::TempDir dir;
    // Names of damaged files carry 20240102-030405, the UTC time given here, unshifted by the
    // five-hour span beside it.
    FakeClock clock{DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc), TimeSpan(5, 0, 0)};
};

TEST_F(StoredSettingsTest, EveryChangePersistsForTheNextInstance) {
    {
        // This instance is gone before the next one opens the folder, so the values seen there
        // come from the file.
        StoredSettings settings(dir.Path(), clock);
        settings.SetInt("languageCode", 14);
        settings.SetString("LastOpenIAR", "Tuesday, 05 March 2024 14:07:09");
        settings.SetInt("Facebook_Logged", 1);
        settings.SetInt("BackupNoAds", 1);
        settings.DeleteKey("BackupNoAds");
        settings.SetInt("languageCode", 10);
    }
    StoredSettings reloaded(dir.Path(), clock);
    EXPECT_EQ(reloaded.GetInt("languageCode"), 10);
    EXPECT_EQ(reloaded.GetString("LastOpenIAR"), "Tuesday, 05 March 2024 14:07:09");
    EXPECT_TRUE(reloaded.HasKey("Facebook_Logged"));
    EXPECT_FALSE(reloaded.HasKey("BackupNoAds"));
    EXPECT_EQ(reloaded.GetInt("BackupNoAds", -1), -1);

    reloaded.DeleteAll();
    EXPECT_FALSE(StoredSettings(dir.Path(), clock).HasKey("languageCode"));
}

TEST_F(StoredSettingsTest, AKeyReadWithTheOtherTypeAnswersTheDefault) {
    StoredSettings settings(dir.Path(), clock);
    settings.SetInt("number", 3);
    settings.SetString("text", "3");
    // A value is not converted between types: the text "3" does not answer as the number 3.
    EXPECT_EQ(settings.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("text", 7), 7);
    EXPECT_EQ(settings.GetInt("number", 7), 3);
    EXPECT_EQ(settings.GetString("text", "fallback"), "3");
    // Setting a key again replaces its type along with its value.
    settings.SetString("number", "now a text");
    EXPECT_EQ(StoredSettings(dir.Path(), clock).GetString("number"), "now a text");
}

TEST_F(StoredSettingsTest, ADamagedFileIsMovedAsideAndTheSettingsStartEmpty) {
    // Some entries are broken text, others valid JSON of the wrong shape. Values must be texts or
    // 32-bit whole numbers, so 1.5, true and 4294967296, which is 2 to the 32nd, each condemn the
    // whole file.
    const std::vector<std::string> damaged = {
        "not json",
        "",
        "[1,2]",
        R"({"a":1.5})",
        R"({"a":{"b":1}})",
        R"({"a":1,"a":2})",
        R"({"a":4294967296})",
        R"({"a":true})",
        "{\"a\":\"\xFF\"}",
    };
    for (const auto& content : damaged) {
        test_support::TempDir folder;
        const auto file = folder / "settings.json";
        std::ofstream(file, std::ios::binary) << content;

        std::vector<std::string> errors;
        // Added before the constructor because that is where the error is logged, and removed
        // right after it because the callback refers to a local list.
        const auto listener = Log::AddListener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        StoredSettings settings(folder.Path(), clock);
        Log::RemoveListener(listener);

        EXPECT_FALSE(settings.HasKey("a")) << content;
        ASSERT_EQ(errors.size(), 1u) << content;
        EXPECT_NE(errors[0].find("damaged"), std::string::npos) << errors[0];
        const auto aside = folder / "settings.json.damaged-20240102-030405";
        EXPECT_EQ(ReadText(aside), content);
        EXPECT_FALSE(std::filesystem::exists(file));

        settings.SetInt("a", 2);
        EXPECT_EQ(StoredSettings(folder.Path(), clock).GetInt("a"), 2) << content;
        EXPECT_EQ(ReadText(aside), content);
    }
}

TEST_F(StoredSettingsTest, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    // The clock stands still, so both files ask for the same name; the suffix -2 keeps the first
    // copy from being overwritten.
    for (int i = 0; i < 2; ++i) {
        std::ofstream(dir / "settings.json") << "broken " << i;
        StoredSettings settings(dir.Path(), clock);
    }
    EXPECT_EQ(ReadText(dir / "settings.json.damaged-20240102-030405"), "broken 0");
    EXPECT_EQ(ReadText(dir / "settings.json.damaged-20240102-030405-2"), "broken 1");
}

TEST_F(StoredSettingsTest, SaveReportsAFolderItCannotWriteTo) {
    // The folder does not exist and the store does not create it. A setter returns no verdict, so
    // the failure shows through Save.
    StoredSettings settings(dir / "missing", clock);
    settings.SetInt("a", 1);  // logged, kept in memory
    EXPECT_EQ(settings.GetInt("a"), 1);
    EXPECT_FALSE(settings.Save());
    StoredSettings good(dir.Path(), clock);
    EXPECT_TRUE(good.Save());
    EXPECT_EQ(ReadText(good.FilePath()), "{}");
}

}  // namespace
}  // namespace engine
