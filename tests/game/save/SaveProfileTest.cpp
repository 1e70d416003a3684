// The readable profiles: each fixture becomes a save file the game reads, and prints back unchanged.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/frame/save/SaveProfile.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "tests/game/save/SaveTestProfile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace Brisolo::Managers;

// The fixtures lie in the source tree, beside the assets folder that the build passes in as a
// macro.
const fs::path kProfiles = fs::path(BRISOLO_SOURCE_ASSETS).parent_path() / "tests" / "fixtures" / "profiles";

// A repeated key is an error here, because one of its two values would otherwise be lost
// unnoticed. On failure the test is marked as failed and a null value is returned.
engine::Json ReadProfile(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    auto json = engine::ParseJson(text.str(), {.rejectDuplicateKeys = true});
    EXPECT_TRUE(json) << file << ": " << json.Error();
    return json ? json.Value() : engine::Json();
}

TEST(SaveProfile, EveryFixtureRoundTripsThroughTheSaveFile) {
    int fixtures = 0;
    for (const auto& entry : fs::directory_iterator(kProfiles)) {
        if (entry.path().extension() != ".json") continue;
        ++fixtures;
        // The fixture needs a privacySettings section with hasAnswered, since that value is read
        // from it directly further down.
        const engine::Json profile = ReadProfile(entry.path());
        // Each fixture gets an empty folder, and the writing run ends before the reading one
        // starts, so the profile can only come back from disk.
        test_support::TempDir folder;
        {
            save_test::SaveTestRun run(folder.Path());
            const auto written = WriteSaveProfile(profile);
            ASSERT_TRUE(written) << entry.path() << ": " << written.Error();
        }
        save_test::SaveTestRun run(folder.Path());
        const auto read = ReadSaveProfile();
        ASSERT_TRUE(read) << entry.path() << ": " << read.Error();
        EXPECT_EQ(read.Value(), profile) << entry.path() << "\nprinted:\n" << read.Value().dump(2);
        // The consent answer is where the consent screen looks for it.
        EXPECT_EQ(Brisolo::PrivacySettingsHelper::GetDevicePrivacySettings().hasAnswered,
                  profile["privacySettings"]["hasAnswered"].get<bool>())
            << entry.path();
    }
    // Without this, an empty fixture folder would let the test pass with nothing checked.
    EXPECT_GE(fixtures, 3);
}

// The bad section is refused before a file is made, so the read that follows finds no save either.
TEST(SaveProfile, ABadProfileWritesNothing) {
    test_support::TempDir folder;
    save_test::SaveTestRun run(folder.Path());
    EXPECT_FALSE(WriteSaveProfile(engine::Json{{"playerData", "not a record"}}));
    EXPECT_FALSE(fs::exists(folder.Path() / "saveFile.sv"));
    EXPECT_FALSE(ReadSaveProfile());
}

}  // namespace
