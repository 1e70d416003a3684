/*
 * Drives the helper that keeps the device's privacy answer as JSON text under one settings key.
 * The tests reach it from both sides: they call the helper and also look at, or plant, the raw
 * text in the run's settings. Missing or unreadable text has to read back with the values of a new
 * record.
 */
#include "game/services/privacy/PrivacySettingsHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/save/SaveTestProfile.h"
#include "tests/support/TempDir.h"

namespace Brisolo {
namespace {

using Managers::PrivacySettings;

class PrivacySettingsHelperTest : public ::testing::Test {
protected:
    // Declared before run, because members are built in declaration order and run takes this
    // folder's path.
    test_support::TempDir folder;
    Managers::save_test::SaveTestRun run{folder.Path()};
};

// An unanswered record still has acceptedPrivacy set to true, so that flag means nothing until
// hasAnswered is true.
void ExpectNotAnswered(const PrivacySettings& settings) {
    EXPECT_FALSE(settings.hasAnswered);
    EXPECT_TRUE(settings.acceptedPrivacy);
    EXPECT_FALSE(settings.acceptedIDFA);
}

TEST_F(PrivacySettingsHelperTest, NothingStoredReadsAsNotAnsweredWithoutStoringIt) {
    ExpectNotAnswered(PrivacySettingsHelper::GetDevicePrivacySettings());
    EXPECT_FALSE(run.Settings().HasKey("brisolo_privacy_config"));
}

TEST_F(PrivacySettingsHelperTest, AnAnswerIsStoredAsTheRecordsJsonAndReadBack) {
    PrivacySettings declined;
    declined.hasAnswered = true;
    declined.acceptedPrivacy = false;
    PrivacySettingsHelper::SetDevicePrivacySettings(declined);
    EXPECT_EQ(run.Settings().GetString("brisolo_privacy_config"),
              R"({"hasAnswered":true,"acceptedPrivacy":false,"acceptedIDFA":false})");
    const PrivacySettings read = PrivacySettingsHelper::GetDevicePrivacySettings();
    EXPECT_TRUE(read.hasAnswered);
    EXPECT_FALSE(read.acceptedPrivacy);
}

TEST_F(PrivacySettingsHelperTest, AStoredTextThatIsNotTheRecordReadsAsNotAnswered) {
    for (const char* text : {"yes", R"({"hasAnswered":true)", R"({"hasAnswered":"true"})", "[true]",
                             R"({"hasAnswered":{"deep":true}})"}) {
        run.Settings().SetString("brisolo_privacy_config", text);
        // A new capture for each text, so that the count of 1 belongs to this text alone.
        Managers::save_test::LogLines log;
        ExpectNotAnswered(PrivacySettingsHelper::GetDevicePrivacySettings());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "privacy answer cannot be read"), 1) << text;
    }
}

TEST_F(PrivacySettingsHelperTest, MissingMembersKeepTheNewRecordsValues) {
    run.Settings().SetString("brisolo_privacy_config", R"({"hasAnswered":true})");
    const PrivacySettings read = PrivacySettingsHelper::GetDevicePrivacySettings();
    EXPECT_TRUE(read.hasAnswered);
    EXPECT_TRUE(read.acceptedPrivacy);
    EXPECT_FALSE(read.acceptedIDFA);
}

}  // namespace
}  // namespace Brisolo
