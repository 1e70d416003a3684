/*
 * Checks that a new profile takes over the progress kept by an older version of the game, held in
 * the two databases tables.db and saves.sqlite. A test builds these with OlderSaveFixture, points
 * the run at their folder, installs the real import and then places the managers, which is when
 * the import happens. The results are read from the profile, the log and the newly saved JSON.
 * Further tests feed in damaged databases, which must still leave a loaded profile, and call the
 * number parsing, the folder mapping and the database reader directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "game/frame/config/GameConstants.h"
#include "game/progression/save/legacy/GameSaveDataBackup.h"
#include "game/progression/save/legacy/LegacyJson.h"
#include "game/progression/save/legacy/LegacySaveImport.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/OlderSaveFixture.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using engine::LogLevel;
using progression_test::LogLines;
using progression_test::ProgressionTestRun;
using test_support::OlderSaveFixture;

constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();

// Reads the whole file unchanged, for comparing it before and after an import. Binary mode
// prevents newline translation; a file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins level records into one season's JSON. A level's place in the list is its number, since the
// records hold none, so the order of the arguments matters.
std::string Levels(const std::vector<std::string>& levels) {
    std::string json = R"({"levels":[)";
    for (std::size_t i = 0; i < levels.size(); ++i) json += (i ? "," : "") + levels[i];
    return json + "]}";
}

const std::string kWon3 =
    R"({"completed":true,"stars":3,"starsRewardClaimed":true,"servedAllCustomers":false})";
const std::string kWon2 = R"({"completed":true,"stars":2,"servedAllCustomers":true})";
const std::string kWon1 = R"({"completed":true,"stars":1})";
// Won but still locked, a combination the import must leave out just like a lost level.
const std::string kLockedWon = R"({"completed":true,"locked":true,"stars":3})";
const std::string kLost = R"({"completed":false,"stars":0})";

// A player well into the older version: three restaurants listed, two of them open.
void BuildOlderSave(OlderSaveFixture& save) {
    // Player level rows hold an id, the level and the experience. The values are chosen to differ
    // so that a mixed-up field shows. Season1 in a record name becomes season 0 in the profile,
    // and hard mode levels have records of their own. The table without a restaurant prefix
    // belongs to the coffee shop.
    save.Table("PlayerLevelSaveModel", {{"1", "7", "1234"}, {"2", "9", "2500"}})
        .Table("UpgradablesSaveModel", {{"oven", "3"}, {"table", "2"}})
        .Record("VMCreditsFile.json",
                R"({"kCreditNoAds":1,"kCreditHardCurrency":40,"kCreditSoftCurrency":1500,"kCreditTrials":80,)"
                R"("kCreditCraftingCurrency":12,"kCreditsCoinRainPowerUp":2,"kCreditsPatiencePowerUp":5,)"
                R"("kCreditsSpeedPowerUp":3})")
        .Record("CraftingManagerSaveFile", R"({"currentOwnedSlots":3,"currentMaterialsLimitLevel":2})")
        .Record("PowerUpsManagerSaveFile",
                R"({"slots":[{"state":"available"},{"state":"locked"},{"state":"available"},)"
                R"({"state":"available"}]})")
        .Record("RestaurantsSaveFile",
                R"({"currentLevel":0,"levels":[{"restaurantName":"Renamed","open":true,)"
                R"("levelInfo":{"restaurantLevel":4}},{"restaurantName":"Closed","open":false},)"
                R"({"restaurantName":"Whatever","open":true}]})")
        .Record("CoffeeShopSeason1LevelsSaveFile", Levels({kWon3, kWon2, kLockedWon, kLost}))
        .Record("CoffeeShopSeason2LevelsSaveFile", Levels({kWon1}))
        .Record("Hard_CoffeeShopSeason1LevelsSaveFile", Levels({kWon2}))
        .Record("MagicGuardiansSeason1LevelsSaveFile", Levels(std::vector<std::string>(20, kWon1)));
}

class LegacySaveImportTest : public ::testing::Test {
protected:
    // A run whose older version's folder is `older`, read by the real import.
    std::unique_ptr<ProgressionTestRun> Run(const std::filesystem::path& older) {
        // Every run of a test uses the same data folder, so a second call finds the profile that
        // the first one saved.
        auto run = std::make_unique<ProgressionTestRun>(data.Path());
        run->Engine().Service<SavePaths>()->oldVersionFolder = older.string();
        // The folder and the import must both be set before the caller places the managers,
        // because that step already reads the older save.
        run->Engine().SetService<ILegacySaveImport>(std::make_shared<LegacySaveImport>());
        return run;
    }

    // Holds the new game's own saves, while the folder below plays the device on which the older
    // version left its files.
    test_support::TempDir data;
    test_support::TempDir device;
};

TEST_F(LegacySaveImportTest, ANewProfileTakesOverTheOlderSave) {
    OlderSaveFixture save(device / "app_data");
    BuildOlderSave(save);
    // Taken before the run so that the end of the test can show the import did not write to either
    // database.
    const std::string tablesBefore = Bytes(save.Folder() / "tables.db");
    const std::string savesBefore = Bytes(save.Folder() / "saves.sqlite");

    auto run = Run(save.Folder());
    // Created before the managers are placed, so that it catches the lines the import logs.
    LogLines log;
    run->PlaceManagers(false);
    PlayerManager& player = run->Player();
    const PlayerData& profile = run->Profile();

    EXPECT_EQ(log.Count(LogLevel::Info, "Old Save Restored"), 1);
    EXPECT_TRUE(profile.oldSaveDataLoaded && profile.mapTutorialComplete && profile.upgradeTutorialComplete);
    EXPECT_EQ(profile.playerLevel, 9);  // the last row wins
    EXPECT_EQ(profile.experience, 2500);
    EXPECT_EQ(profile.totalExperience, 2500);
    EXPECT_EQ(profile.creditNoAds, 1);
    EXPECT_TRUE(profile.noAds);
    // The older credits land in differently named fields: hard currency here, soft currency in
    // scAmount, the trials in energyAmount and the crafting currency in materialQtt.
    EXPECT_EQ(profile.hcAmount, 40);
    EXPECT_EQ(profile.scAmount, 1500);
    EXPECT_EQ(profile.energyAmount, 80);  // beyond the maximum of 50, as the older save held it
    EXPECT_EQ(player.powerUpPlayerData->materialQtt, 12);
    EXPECT_EQ(player.powerUpPlayerData->currentMaterialLimit, 2);
    const PowerUpAmountMap& amounts = *player.powerUpPlayerData->powerupAmount;
    // Each count is one higher than in the older save: speed 3 becomes 4 in prize_1, coin rain 2
    // becomes 3 in prize_2 and patience 5 becomes 6 in prize_3.
    EXPECT_EQ(*amounts.find("prize_1"), 4);
    EXPECT_EQ(*amounts.find("prize_2"), 3);
    EXPECT_EQ(*amounts.find("prize_3"), 6);

    // Three owned ovens; the fourth older slot has no slot in the game.
    const std::vector<PowerUpOvenState> ovens = {PowerUpOvenState::Available, PowerUpOvenState::Available,
                                                 PowerUpOvenState::Available, PowerUpOvenState::Locked};
    for (std::size_t oven = 0; oven < ovens.size(); ++oven)
        EXPECT_EQ((*player.powerUpOvenDatas)[oven].ovenState, ovens[oven]) << "oven " << oven;
    // A slot that was locked in the older save becomes purchasable, and available ones stay
    // available. Only the first three of the four are kept.
    EXPECT_EQ(*player.powerUpPlayerData->slotState,
              (std::vector<SlotState>{SlotState::Available, SlotState::Purchasable, SlotState::Available}));

    // Restaurants by position: 0 is the coffee shop and 2 the magic guardians, whatever their JSON says.
    const auto& restaurants = *profile.restaurantSaveDataDictionary;
    // The closed restaurant gets no entry, so only the two open ones are here.
    ASSERT_EQ(restaurants.size(), 2u);
    const RestaurantSaveData& coffee = restaurants.at("CoffeeShop");
    EXPECT_TRUE(coffee.unlocked);
    EXPECT_TRUE(coffee.playFirstTutorial);
    EXPECT_EQ(coffee.restaurantLevel, 4);
    EXPECT_EQ(coffee.GetUpgradeData("oven"), 3);
    EXPECT_EQ(coffee.GetUpgradeData("table"), 2);
    // Two won levels from the first season and one from the second share this list, while the hard
    // mode level goes into its own.
    ASSERT_EQ(coffee.levelSaveDatas->size(), 3u);  // the locked and the lost levels are left out
    const LevelSaveData& first = (*coffee.levelSaveDatas)[0];
    EXPECT_TRUE(first.completed && first.gotReward && !first.servedAllClients);
    EXPECT_EQ(first.stars, 3);
    EXPECT_TRUE((*coffee.levelSaveDatas)[1].servedAllClients);
    EXPECT_EQ((*coffee.levelSaveDatas)[2].season, 1);
    EXPECT_EQ((*coffee.levelSaveDatas)[2].level, 0);
    ASSERT_EQ(coffee.levelSaveDatasHardMode->size(), 1u);
    EXPECT_EQ((*coffee.levelSaveDatasHardMode)[0].stars, 2);
    // The cursor moves one past the highest level taken over: after season 1, level 0 comes season
    // 1, level 1.
    EXPECT_EQ(coffee.currentSeason, 1);  // after the highest level, (1, 0)
    EXPECT_EQ(coffee.currentLevel, 1);

    const RestaurantSaveData& guardians = restaurants.at("MagicGuardians");
    EXPECT_EQ(guardians.restaurantLevel, 0);
    EXPECT_FALSE(guardians.upgradeSaveData.has_value());  // it has no upgradables table
    // Neither has the closed restaurant at position 1, whose upgradables are looked up all the same.
    EXPECT_EQ(log.Count(LogLevel::Error, "Error in GetUpgradableSaveData: "), 2);
    EXPECT_EQ(guardians.currentSeason, 0);  // the season's last level keeps the cursor on it
    // Twenty levels are numbered 0 to 19. All are won, and the cursor stays on 19 rather than
    // moving to a level 20.
    EXPECT_EQ(guardians.currentLevel, 19);
    EXPECT_EQ(profile.playerStars, 23);

    // Saved with the new profile; the older databases are left as they were.
    EXPECT_EQ(run->SavedJson()["playerData"]["oldSaveDataLoaded"], true);
    EXPECT_EQ(run->SavedJson()["playerData"]["energyAmount"], 80);
    EXPECT_EQ(Bytes(save.Folder() / "tables.db"), tablesBefore);
    EXPECT_EQ(Bytes(save.Folder() / "saves.sqlite"), savesBefore);
}

// Three runs share one data folder. The first makes a profile before any older save exists, the
// second picks up the credit from a save added since, and the third must not look again.
TEST_F(LegacySaveImportTest, TheNoAdsCreditIsReadAgainOnceForAProfileWithoutIt) {
    { Run("")->PlaceManagers(false); }
    // The unnamed fixture is destroyed at the end of this statement, before the next run opens the
    // databases.
    OlderSaveFixture(device / "app_data")
        .Record("VMCreditsFile.json", R"({"kCreditNoAds":2,"kCreditSoftCurrency":9})");
    {
        // The surrounding block ends this run before the third one starts on the same files.
        auto run = Run(device / "app_data");
        LogLines log;
        run->PlaceManagers(false);
        EXPECT_EQ(log.Count(LogLevel::Info, "Credit No Ads Restored by Key, value: 2"), 1);
        EXPECT_EQ(run->Profile().creditNoAds, 2);
        EXPECT_TRUE(run->Profile().noAds);
        EXPECT_EQ(run->Profile().scAmount, 200);  // only the credit is read again
        // The stored setting records that the check has been made; it is kept outside the profile.
        EXPECT_EQ(run->Settings().GetInt(PlayerManager::kBackupNoAdsKey), 1);
    }
    auto run = Run(device / "app_data");
    LogLines log;
    run->PlaceManagers(false);
    EXPECT_EQ(log.Count(LogLevel::Info, "Check Again No Ads"), 0);
}

// One way an older save can be broken, with the state the new profile must end up in. The build
// step is a plain function pointer, so the lambdas in the table cannot capture anything.
struct DamagedCase {
    const char* name;
    void (*build)(const std::filesystem::path& folder);
    const char* logged;  // a warning or error the import leaves; "" for none
    int playerLevel;     // what the profile holds afterwards
    int coins;
    bool restored = false;  // the import ran to its end
};

// Creates the parent folders first, because opening an output stream does not. The stream is a
// temporary, so the file is closed when the statement ends.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A new profile has level 1 and 200 coins, so other values show how far the import came before it
// stopped. It reads the player level, then the credits, then the restaurants, and keeps what it
// has already taken over. A missing level table is only logged and the import goes on, whereas
// malformed content ends it.
const DamagedCase kDamaged[] = {
    {"NoFolder", [](const std::filesystem::path&) {}, "Old save files not found: ", 1, 200},
    {"NotADatabase",
     [](const std::filesystem::path& folder) {
         // The first file has no SQLite header at all; the second has only the header's text and
         // nothing behind it.
         WriteFile(folder / "tables.db", std::string(4096, 'x'));
         WriteFile(folder / "saves.sqlite", "SQLite format 3");
     },
     "Old save not restored or not found: ", 1, 200},
    {"NoRecordsTable", [](const std::filesystem::path& folder) { OlderSaveFixture(folder, false); }, "", 1,
     200},
    {"MalformedCredits",
     [](const std::filesystem::path& folder) {
         // The level row is sound and the credits JSON breaks off inside a key, so level 6 is kept
         // while the coins stay at 200.
         OlderSaveFixture(folder)
             .Table("PlayerLevelSaveModel", {{"1", "6", "10"}})
             .Record("VMCreditsFile.json", "{\"kC");
     },
     "Old save not restored or not found: credits", 6, 200},
    {"LevelNotANumber",
     [](const std::filesystem::path& folder) {
         OlderSaveFixture(folder).Table("PlayerLevelSaveModel", {{"1", "six", "10"}});
     },
     "Old save not restored or not found: not a whole number", 1, 200},
    {"NoPlayerLevelTable",
     [](const std::filesystem::path& folder) {
         // No level table is created, so the level stays at 1, but the 77 coins still arrive and
         // the import counts as restored.
         OlderSaveFixture(folder).Record("VMCreditsFile.json", R"({"kCreditSoftCurrency":77})");
     },
     "Error in GetPlayerLevelSaveData: ", 1, 77, true},
    {"RestaurantListTwice",
     [](const std::filesystem::path& folder) {
         // Two records share one name, which the import refuses rather than choosing between them.
         // The credits were read earlier, so their 5 coins remain.
         OlderSaveFixture(folder)
             .Record("VMCreditsFile.json", R"({"kCreditSoftCurrency":5})")
             .Record("RestaurantsSaveFile", R"({"levels":[{"open":true}]})")
             .Record("RestaurantsSaveFile", R"({"levels":[]})");
     },
     "twice", 1, 5},
};

// Adds only the parameter to the fixture. WithParamInterface is used because the other base
// already derives from ::testing::Test, and TestWithParam would bring in a second copy.
class DamagedOlderSaveTest : public LegacySaveImportTest,
                             public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedOlderSaveTest, NeverStopsTheGameAndLeavesASoundNewProfile) {
    const DamagedCase& damaged = GetParam();
    damaged.build(device / "app_data");
    auto run = Run(device / "app_data");
    LogLines log;
    run->PlaceManagers(false);
    ASSERT_TRUE(run->Player().IsProfileLoaded());
    const PlayerData& profile = run->Profile();
    // The flag is set in every case, including those where nothing was restored, so it means the
    // import was attempted and not that it succeeded.
    EXPECT_TRUE(profile.oldSaveDataLoaded);
    EXPECT_EQ(profile.playerLevel, damaged.playerLevel);
    EXPECT_EQ(profile.scAmount, damaged.coins);
    EXPECT_EQ(log.Count(LogLevel::Info, "Old Save Restored"), damaged.restored ? 1 : 0);
    if (*damaged.logged) {
        // The table does not say whether the line is a warning or an error, so both are counted,
        // and together they must give exactly one.
        EXPECT_EQ(log.Count(LogLevel::Warning, damaged.logged) + log.Count(LogLevel::Error, damaged.logged),
                  1);
    }
    EXPECT_EQ(run->SavedJson()["playerData"]["oldSaveDataLoaded"], true);
    // The reader never creates the databases it looks for.
    if (std::string(damaged.name) == "NoFolder") {
        EXPECT_FALSE(std::filesystem::exists(device / "app_data"));
    }
}

// Uses each case's name in the test name. GoogleTest needs these to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedOlderSaveTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacySaveValues, EveryNumberStaysWithinItsFieldsRange) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Spaces around the number and a plus sign are accepted. 2147483648 is one above the 32-bit
    // maximum and stops there, and the 30-digit number, too long even for 64 bits, does the same.
    for (const Case& c : {Case{"12", 12}, Case{" -3 ", -3}, Case{"+8", 8}, Case{"99999999999", kIntMax},
                          Case{"-99999999999", kIntMin}, Case{"2147483648", kIntMax},
                          Case{"123456789012345678901234567890", kIntMax}})
        EXPECT_EQ(Utils::LegacyJson::WholeNumber(c.text), c.expected) << c.text;
    // Text that is not entirely a whole number throws, unlike a number that is merely too large.
    for (const char* text : {"", "six", "1.5", "-", "7a"})
        EXPECT_THROW(Utils::LegacyJson::WholeNumber(text), std::runtime_error) << text;

    // Credits are more lenient than table values: 12.9 is cut to 12 and a text where a number
    // belongs reads as 0. The last value is the largest unsigned 64-bit number, which a plain cast
    // to 32 bits would turn into -1. A document that is not an object still throws.
    const Utils::CreditsFile credits = Utils::LegacyJson::Credits(
        R"({"kCreditSoftCurrency":99999999999,"kCreditHardCurrency":-1e30,"kCreditTrials":12.9,)"
        R"("kCreditNoAds":"yes","kCreditsSpeedPowerUp":18446744073709551615})");
    EXPECT_EQ(credits.kCreditSoftCurrency, kIntMax);
    EXPECT_EQ(credits.kCreditHardCurrency, kIntMin);
    EXPECT_EQ(credits.kCreditTrials, 12);
    EXPECT_EQ(credits.kCreditNoAds, 0);
    EXPECT_EQ(credits.kCreditsSpeedPowerUp, kIntMax);
    EXPECT_THROW(Utils::LegacyJson::Credits("[1,2]"), std::runtime_error);
}

TEST(LegacySaveValues, PowerUpCountsSaturateInsteadOfWrapping) {
    test_support::TempDir data;
    test_support::TempDir device;
    OlderSaveFixture(device / "app_data")
        .Record("VMCreditsFile.json", R"({"kCreditsSpeedPowerUp":2147483647})");
    ProgressionTestRun run(data.Path());
    run.Engine().Service<SavePaths>()->oldVersionFolder = (device / "app_data").string();
    run.Engine().SetService<ILegacySaveImport>(std::make_shared<LegacySaveImport>());
    run.PlaceManagers(false);
    // The import adds one to the older count, as the full takeover test shows, so a count already
    // at the maximum would overflow without the limit.
    EXPECT_EQ(*run.Player().powerUpPlayerData->powerupAmount->find("prize_1"), kIntMax);
}

TEST(LegacySaveFolder, OnlyTheLastFilesFolderBecomesAppData) {
    // Only a path part that is exactly "files" counts, and only the last such part is replaced, so
    // "profiles" and "filesystem" stay. Parts after it are kept, as in /mnt/app_data/cache, a
    // trailing slash is dropped, and a path without a match comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/user/0/game/files", "/data/user/0/game/app_data"},
        {"/data/user/0/game/files/", "/data/user/0/game/app_data"},
        {"/files/user/files", "/files/user/app_data"},
        {"/home/profiles/files", "/home/profiles/app_data"},
        {"/mnt/files/cache", "/mnt/app_data/cache"},
        {"/srv/filesystem/older", "/srv/filesystem/older"},
        {"/srv/older", "/srv/older"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(OlderVersionFolder(path), expected) << path;
}

TEST(LegacySaveReader, UpgradableTablesComeOnlyFromTheKnownNames) {
    test_support::TempDir device;
    OlderSaveFixture save(device / "app_data");
    // Both tables exist with different rows, so a lookup that fell back to the wrong one would be
    // noticed.
    save.Table("UpgradablesSaveModel", {{"oven", "1"}}).Table("ThaiUpgradablesSaveModel", {{"wok", "5"}});
    ProgressionTestRun run(device.Path());
    LogLines log;
    Utils::GameSaveDataBackup reader(save.Folder().string());
    const auto thai = reader.GetUpgradableSaveData("Thai");
    ASSERT_TRUE(thai.has_value());
    ASSERT_EQ(thai->size(), 1u);
    EXPECT_EQ((*thai)[0].id, "wok");
    EXPECT_EQ((*thai)[0].level, 5);
    // An SQL statement cannot take a table name as a bound parameter, so the name has to match a
    // known restaurant. Any other gives none and logs one error, here twice in all.
    EXPECT_FALSE(reader.GetUpgradableSaveData("Thai\" UNION SELECT 1, 2 --").has_value());
    EXPECT_FALSE(reader.GetUpgradableSaveData("").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "Error in GetUpgradableSaveData: "), 2);
    // The coffee shop is the known name whose table has no prefix.
    EXPECT_EQ(reader.GetUpgradableSaveData("CoffeeShop")->at(0).id, "oven");
    reader.CloseDBs();
    EXPECT_FALSE(reader.GetCreditsData().has_value());  // closed: an error, logged, nothing read
    // After closing, HasData throws where the credits getter only logs and returns none, so a
    // caller must be ready for both.
    EXPECT_THROW(reader.HasData(), std::exception);
}

}  // namespace
}  // namespace Brisolo::Managers
