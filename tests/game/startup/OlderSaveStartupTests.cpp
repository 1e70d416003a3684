/*
 * Boots the whole game on a device that holds a save from an older version and checks that the
 * first start carries it over. The old files and the setting that names their folder have to exist
 * before the harness starts. The test then accepts the terms, waits for the profile to load, and
 * reads the result from the written save file rather than from memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/GameServices.h"
#include "game/progression/PlayerManager.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/support/Harness.h"
#include "tests/support/OlderSaveFixture.h"

namespace Brisolo {
namespace {

TEST(OlderSaveStartupTest, AFirstStartImportsTheOlderSaveNamedByTheSetting) {
    test_support::TempDir device;
    test_support::OlderSaveFixture(device / "app_data")
        .Table("PlayerLevelSaveModel", {{"1", "5", "300"}})
        .Record("VMCreditsFile.json",
                R"({"kCreditSoftCurrency":900,"kCreditHardCurrency":33,"kCreditTrials":70})")
        .Record("RestaurantsSaveFile", R"({"levels":[{"open":true},{"open":true}]})")
        .Record("CoffeeShopSeason1LevelsSaveFile", R"({"levels":[{"completed":true,"stars":2}]})");
    test_support::TempDir data;
    // The stream closes at the end of the statement, so the setting is complete on disk before the
    // game boots.
    std::ofstream(data / "settings.json")
        << R"({")" << kOlderVersionFilesFolderKey << R"(":")" << (device / "files").string() << R"("})";

    test_support::HarnessOptions options;
    options.bootGame = true;
    options.dataDir = data.Path();
    test_support::Harness harness(options);
    // Loading goes on only after the consent question, so its view has to exist before the script
    // call can answer it.
    ASSERT_TRUE(harness.RunUntil(
        [] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>(); }, 5));
    EXPECT_EQ(harness.Call("PrivacyIDFAView.AcceptTerms"), "");
    ASSERT_TRUE(harness.RunUntil(
        [] {
            const auto* player = Managers::PlayerManager::GetInstance();
            return player && player->IsProfileLoaded();
        },
        60));

    const std::optional<Managers::SaveFile> save = harness.ReadSave();
    // Both levels are checked, because the lines below dereference the save and the player data
    // inside it.
    ASSERT_TRUE(save && save->playerData);
    const Managers::PlayerData& profile = *save->playerData;
    EXPECT_TRUE(profile.oldSaveDataLoaded);
    EXPECT_EQ(profile.playerLevel, 5);
    EXPECT_EQ(profile.scAmount, 900);
    EXPECT_EQ(profile.hcAmount, 33);
    EXPECT_EQ(profile.energyAmount, 70);
    EXPECT_EQ(profile.playerStars, 1);
    EXPECT_TRUE(Managers::PlayerManager::GetInstance()->IsRestaurantUnlocked("ArabianRestaurant"));
}

}  // namespace
}  // namespace Brisolo
