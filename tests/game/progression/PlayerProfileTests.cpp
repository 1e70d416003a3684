/*
 * Drives the player profile through real saves on disk and checks what a load, a getter or a
 * purchase leaves in memory and in the file. The fixture's tests build a ProgressionTestRun on a
 * shared folder, let PlaceManagers load or create the profile, then act through PlayerManager. A
 * later run on the same folder reads what an earlier one stored, which is how the no-ads tests
 * play several starts. A fake older save must be set as a service before PlaceManagers, because
 * the managers start inside that call. The last three tests work on bare records and need only a
 * clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/frame/save/JsonDateTime.h"
#include "game/progression/ILegacySaveImport.h"
#include "game/progression/RestaurantCursorMigration.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using engine::LogLevel;
using progression_test::LogLines;
using progression_test::ProgressionTestRun;

// An older save that opens and holds the given credit (none: it holds no data).
class FakeLegacySave final : public ILegacySaveImport {
public:
    explicit FakeLegacySave(std::optional<int> credit) : credit_(credit) {}
    // Leaves the profile as it is, so in these tests the fake can influence a start only through
    // the credit it reports.
    void ImportInto(PlayerManager&) override {}
    std::optional<int> ReadNoAdsCredit() override {
        ++rechecks;
        return credit_;
    }
    // Counts the credit reads, so a test can tell a recheck that was skipped from one that ran and
    // found a credit of 0.
    int rechecks = 0;

private:
    std::optional<int> credit_;
};

class PlayerProfileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so runs inside one test share this folder and
    // its save, while tests do not share it with each other.
    test_support::TempDir folder;
};

TEST_F(PlayerProfileTest, AFirstStartCreatesTheNewProfileAndSavesItInItsShape) {
    ProgressionTestRun run(folder.Path());
    // Must exist before the managers are placed, since the warning counted below is written while
    // the profile loads.
    LogLines log;
    run.PlaceManagers(false);
    PlayerManager& player = run.Player();
    ASSERT_TRUE(player.IsProfileLoaded());

    const PlayerData& profile = run.Profile();
    EXPECT_EQ(profile.scAmount, 200);
    EXPECT_EQ(profile.hcAmount, 5);
    EXPECT_EQ(profile.energyAmount, 50);
    EXPECT_EQ(profile.playerLevel, 1);
    EXPECT_TRUE(profile.useNewRestaurantUX && profile.useNewRestaurantUXPrestigePoints && profile.newGame);
    // The flag is set even though no older save was found, as the warning checked below shows; it
    // does not prove that old data was imported.
    EXPECT_TRUE(profile.oldSaveDataLoaded);
    EXPECT_FALSE(profile.noAds);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Old save not restored or not found: no older save exists"), 1);

    // On a new profile only the first oven can be used and only the second can be unlocked; the
    // other two stay locked.
    const std::vector<PowerUpOvenState> ovenStates = {PowerUpOvenState::Available,
                                                      PowerUpOvenState::Unlockable, PowerUpOvenState::Locked,
                                                      PowerUpOvenState::Locked};
    ASSERT_EQ(player.powerUpOvenDatas->size(), ovenStates.size());
    for (std::size_t oven = 0; oven < ovenStates.size(); ++oven)
        EXPECT_EQ((*player.powerUpOvenDatas)[oven].ovenState, ovenStates[oven]) << "oven " << oven;
    const std::vector<MissionBoxType> missions = {MissionBoxType::Recipe, MissionBoxType::Coin,
                                                  MissionBoxType::Client};
    ASSERT_EQ(player.missionData->size(), missions.size());
    for (std::size_t index = 0; index < missions.size(); ++index)
        EXPECT_EQ((*player.missionData)[index].missionType, missions[index]);
    EXPECT_EQ(player.gachaData->drawSequence, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    // An exact comparison works here because the run uses a fake clock instead of the wall time.
    EXPECT_EQ(player.gachaData->resetTime, run.Clock().Now().AddHours(12));
    // The list must be present but empty, which is a different state from an optional without a
    // value.
    ASSERT_TRUE(player.equipedSkills.has_value());
    EXPECT_TRUE(player.equipedSkills->empty());
    // The key stays unset because no older save could be read; the next test relies on this to see
    // the check repeated at later starts.
    EXPECT_FALSE(run.Settings().HasKey(PlayerManager::kBackupNoAdsKey));

    // The saved form: amounts in catalogue order, slot states as numbers, no restaurant yet.
    const engine::Json saved = run.SavedJson();
    // Stops here when the file can't be read, unwrapped or parsed, since SavedJson then gives an
    // empty value and the lookups below would mean nothing. The raw text is printed to show what
    // was on disk.
    ASSERT_TRUE(saved.is_object()) << run.SavedText();
    EXPECT_EQ(saved["playerData"]["scAmount"], 200);
    EXPECT_EQ(saved["playerData"]["restaurantSaveDataList"], engine::Json::array());
    // Comparing the dumped text pins the names and order of the fields as well as their values, so
    // reordering them in the writer fails this test.
    EXPECT_EQ(saved["powerUpPlayerData"].dump(),
              R"({"materialQtt":0,"currentMaterialLimit":0,"currentUnlockedSlotsAmount":1,)"
              R"("secretIngredientSlotDatas":[],"powerUpAmountsList":[{"id":"prize_1","amount":1},)"
              R"({"id":"prize_3","amount":1},{"id":"prize_2","amount":1}],"slotState":[1,1,1]})");
    // Enums are stored by number: the second oven, Unlockable in memory, is written as 1, and the
    // third mission, Client, as 2. Renumbering either enum would change the meaning of existing
    // saves.
    EXPECT_EQ(saved["powerUpOvenDatas"][1]["ovenState"], 1);
    EXPECT_EQ(saved["missionData"][2]["missionType"], 2);
    EXPECT_EQ(saved["gachaData"]["resetFrequenceInHours"], 12);
}

TEST_F(PlayerProfileTest, TheNoAdsRecheckRunsUntilAnOlderSaveCouldBeRead) {
    { ProgressionTestRun(folder.Path()).PlaceManagers(false); }
    for (int start = 0; start < 2; ++start) {  // no older save: checked again at every start
        // The run lives inside the loop body, so each pass ends before the next begins and has to
        // work from the files in the folder, not from memory.
        ProgressionTestRun run(folder.Path());
        LogLines log;
        run.PlaceManagers(false);
        EXPECT_EQ(log.Count(LogLevel::Info, "Check Again No Ads"), 1);
        EXPECT_FALSE(run.Settings().HasKey(PlayerManager::kBackupNoAdsKey));
        // Coins still at 200 show that the recheck did not disturb the rest of the loaded profile.
        EXPECT_EQ(run.Profile().scAmount, 200);
    }
    {
        ProgressionTestRun run(folder.Path());
        // Set before PlaceManagers so that the start finds it. The reference stays typed as the
        // interface, hence the cast back to the fake when its counter is read.
        auto& legacy = run.Engine().SetService<ILegacySaveImport>(std::make_shared<FakeLegacySave>(3));
        run.PlaceManagers(false);
        EXPECT_EQ(static_cast<FakeLegacySave&>(legacy).rechecks, 1);
        // A credit of 3 is copied into the profile and turns ads off. Because the read succeeded,
        // the backup key is now stored as 1, which ends the rechecks.
        EXPECT_EQ(run.Profile().creditNoAds, 3);
        EXPECT_TRUE(run.Profile().noAds);
        EXPECT_EQ(run.Settings().GetInt(PlayerManager::kBackupNoAdsKey), 1);
    }
    // With the key stored by the run before, this older save is not asked at all: its counter
    // stays 0, and its credit of 0 can't undo the saved noAds.
    ProgressionTestRun run(folder.Path());
    auto& legacy = run.Engine().SetService<ILegacySaveImport>(std::make_shared<FakeLegacySave>(0));
    run.PlaceManagers(false);
    EXPECT_EQ(static_cast<FakeLegacySave&>(legacy).rechecks, 0);
    EXPECT_TRUE(run.Profile().noAds);
}

TEST_F(PlayerProfileTest, ANoAdsGrantSurvivesTheNextLoadAndTheCreditRecheck) {
    {
        ProgressionTestRun run(folder.Path());
        run.PlaceManagers(false);
        // The test never asks for a save, yet the next run must see the grant, so SetNoAds has to
        // store it by itself.
        run.Player().SetNoAds(true);
    }
    ProgressionTestRun run(folder.Path());
    run.Engine().SetService<ILegacySaveImport>(std::make_shared<FakeLegacySave>(0));
    run.PlaceManagers(false);
    // A credit of 0 and a true noAds must be able to stand together: the grant does not depend on
    // the credit, so a zero must not clear it.
    EXPECT_EQ(run.Profile().creditNoAds, 0);
    EXPECT_TRUE(run.Profile().noAds);
}

TEST_F(PlayerProfileTest, MissingMissionsAreMadeInPlaceWithoutReloadingTheSave) {
    ProgressionTestRun run(folder.Path());
    run.PlaceManagers(false);
    PlayerManager& player = run.Player();
    // Serves as a marker: reloading the profile from disk would replace the 7 with the stored
    // value.
    player.playerData->playerStars = 7;  // not saved yet
    player.missionData.reset();
    // With the list absent, the getter builds the same three missions as a new profile, Coin in
    // the middle, and touches nothing else.
    std::vector<MissionData>& missions = player.GetForceMissionsData();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1].missionType, MissionBoxType::Coin);
    EXPECT_EQ(player.playerData->playerStars, 7);
}

TEST_F(PlayerProfileTest, RestaurantRecordsAreMadeOnlyByTheirGetter) {
    ProgressionTestRun run(folder.Path());
    run.PlaceManagers(false);
    PlayerManager& player = run.Player();
    // Asking about an unknown restaurant answers false and must not add a record, which the empty
    // dictionary on the next line confirms.
    EXPECT_FALSE(player.IsRestaurantUnlocked("BurgerShop"));
    EXPECT_TRUE(run.Profile().restaurantSaveDataDictionary->empty());
    struct Case {
        const char* id;
        bool unlocked;
    };
    // The getter creates a record on first use. CoffeeShop begins unlocked and BurgerShop locked,
    // and the later query reads the same record, so two ids leave exactly two entries.
    for (const Case& c : {Case{"BurgerShop", false}, Case{"CoffeeShop", true}}) {
        RestaurantSaveData* record = player.GetRestaurantSaveData(c.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->restaurantId, c.id);
        EXPECT_EQ(record->unlocked, c.unlocked) << c.id;
        EXPECT_EQ(player.IsRestaurantUnlocked(c.id), c.unlocked) << c.id;
    }
    EXPECT_EQ(run.Profile().restaurantSaveDataDictionary->size(), 2u);

    // The grill is stored twice around the fryer. The second call updates the first entry from
    // level 1 to 3 in place, so there are two entries and the grill keeps its position.
    player.SaveUpgradeData("BurgerShop", "grill", 1, true);
    player.SaveUpgradeData("BurgerShop", "fryer", 2, true);
    player.SaveUpgradeData("BurgerShop", "grill", 3, true);
    const auto& upgrades = *player.GetRestaurantSaveData("BurgerShop")->upgradeSaveData;
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0].key, "grill");
    EXPECT_EQ(upgrades[0].level, 3);
    EXPECT_EQ(player.GetUpgradableLevel("BurgerShop", "grill"), 3);
    // A restaurant that was never recorded answers level 0 instead of failing.
    EXPECT_EQ(player.GetUpgradableLevel("Japanese", "grill"), 0);
    EXPECT_EQ(run.SavedJson()["playerData"]["restaurantSaveDataList"], engine::Json::array());  // not saved
}

TEST_F(PlayerProfileTest, UnlockingARestaurantSpendsBothPricesEvenBelowZero) {
    ProgressionTestRun run(folder.Path());
    run.PlaceManagers(false);
    // Declared before the subscription because the callback holds a reference to it; locals are
    // destroyed in reverse order, so the counter outlives the subscription.
    int economyEvents = 0;
    auto subscription = PlayerEconomyManager::onEconomyChangeDelegate().Subscribe([&] { ++economyEvents; });
    run.Player().UnlockRestaurant("BurgerShop", 8, 150, false, false);
    // The new profile holds 5 hc and 200 sc: 5 - 8 = -3 and 200 - 150 = 50. Nothing refuses or
    // clamps the spend, so a caller that needs enough funds must check first.
    EXPECT_EQ(run.Profile().hcAmount, -3);
    EXPECT_EQ(run.Profile().scAmount, 50);
    EXPECT_TRUE(run.Player().IsRestaurantUnlocked("BurgerShop"));
    // Two currencies change, but listeners are told once.
    EXPECT_EQ(economyEvents, 1);
    // Unlike the upgrade levels above, an unlock reaches the disk without a separate save.
    EXPECT_EQ(run.SavedJson()["playerData"]["restaurantSaveDataList"][0]["unlocked"], true);
}

TEST_F(PlayerProfileTest, EquippingATypeTwiceKeepsOneEntryAndUnequipRemovesIt) {
    ProgressionTestRun run(folder.Path());
    run.PlaceManagers(false);
    PlayerManager& player = run.Player();
    player.EquipSkill(equipedSkill::Patience);
    player.EquipSkill(equipedSkill::Patience);
    player.EquipSkill(equipedSkill::CoinRain);
    // The whole list is compared, so the order of equipping counts too: the repeated Patience
    // keeps its first place ahead of CoinRain.
    EXPECT_EQ(*player.equipedSkills,
              (std::vector<equipedSkill>{equipedSkill::Patience, equipedSkill::CoinRain}));
    player.UnequipSkill(equipedSkill::Patience);
    EXPECT_EQ(*player.equipedSkills, (std::vector<equipedSkill>{equipedSkill::CoinRain}));
    player.UnequipAllSkills();
    EXPECT_TRUE(player.equipedSkills->empty());
}

TEST_F(PlayerProfileTest, ExperienceNeedsFollowTheTableAndGrowByATenthPastIt) {
    ProgressionTestRun run(folder.Path());
    run.PlaceManagers(false);
    PlayerManager& player = run.Player();
    struct Case {
        int level;
        int need;
    };
    // Level 5 still takes its need from the table. Past it the last entry grows by a tenth, 468 *
    // 1.1 = 514.8, which comes out as 515. Level 9 gives the same 515, so the growth is applied
    // once and does not compound per level.
    for (const Case& c : {Case{1, 42}, Case{5, 468}, Case{6, 515}, Case{9, 515}}) {
        player.playerData->playerLevel = c.level;
        EXPECT_EQ(player.GetNextLevelExperiencePoints(), c.need) << "level " << c.level;
    }
    // A table with one entry puts level 2 past the end: 100 plus a tenth is 110.
    player.playerConfig.levelExperience = {100};
    player.playerData->playerLevel = 2;
    EXPECT_EQ(player.GetNextLevelExperiencePoints(), 110);

    player.playerData->playerLevel = 1;
    player.playerConfig.levelExperience = {42};
    player.AddXP(40);
    EXPECT_EQ(player.playerData->experience, 40);
    player.AddXP(5);  // 45 reaches 42: the rest is kept, the level does not change
    EXPECT_EQ(player.playerData->experience, 3);
    // Only the running experience drops by the need, 45 - 42 = 3; the total keeps everything
    // earned, 40 + 5.
    EXPECT_EQ(player.playerData->totalExperience, 45);
    EXPECT_EQ(player.playerData->playerLevel, 1);
}

TEST(RestaurantCursorMigration, TheCursorIsTheHighestRecordedLevelAndStarsAreRecounted) {
    progression_test::ClockOnlyRun clock;
    PlayerData player;
    auto& restaurants = player.restaurantSaveDataDictionary.emplace();
    RestaurantSaveData& coffee = restaurants["CoffeeShop"];
    // Season is compared before level, so (1, 2) wins over (0, 4) despite the lower level, and
    // over (1, 0) although that one was recorded last.
    coffee.levelSaveDatas = std::vector<LevelSaveData>{
        {.season = 0, .level = 4}, {.season = 1, .level = 2}, {.season = 1, .level = 0}};
    RestaurantSaveData& burger = restaurants["BurgerShop"];
    // The list is present but empty, so the old cursor at level 5 has no record behind it and
    // falls back to (0, 0).
    burger.levelSaveDatas.emplace();
    burger.currentLevel = 5;
    MigrateRestaurantCursors(player);
    EXPECT_TRUE(player.useNewRestaurantUX);
    EXPECT_EQ(std::pair(coffee.currentSeason, coffee.currentLevel), std::pair(1, 2));
    EXPECT_EQ(std::pair(burger.currentSeason, burger.currentLevel), std::pair(0, 0));
    EXPECT_EQ(player.playerStars, 3);
}

TEST(RestaurantSaveDataLookups, LevelResultsAnswerTheLastMatchAndTheHighestLevel) {
    progression_test::ClockOnlyRun clock;
    RestaurantSaveData record;
    // A new record has no results: the lookup gives null and the last position is (0, 0), so
    // callers must check the pointer.
    EXPECT_EQ(record.GetLevelData(0, 2), nullptr);
    EXPECT_EQ(record.GetLastSeasonAndLevel(), std::pair(0, 0));
    record.levelSaveDatas = std::vector<LevelSaveData>{{.coins = 10, .season = 0, .level = 2},
                                                       {.coins = 20, .season = 0, .level = 9},
                                                       {.coins = 30, .season = 0, .level = 2},
                                                       {.coins = 40, .season = 1, .level = 0}};
    // A hard mode result that neither lookup may see: it would otherwise answer 3/3 and become the
    // highest position.
    record.levelSaveDatasHardMode = std::vector<LevelSaveData>{{.coins = 50, .season = 3, .level = 3}};
    struct Case {
        int season;
        int level;
        int coins;  // 0: no result
    };
    // Season 0, level 2 is recorded with 10 and later 30 coins, and the later one is returned. 3/3
    // exists only in hard mode and 1/1 nowhere, so both give null, shown as 0.
    for (const Case& c : {Case{0, 2, 30}, Case{0, 9, 20}, Case{1, 0, 40}, Case{3, 3, 0}, Case{1, 1, 0}}) {
        const LevelSaveData* found = record.GetLevelData(c.season, c.level);
        EXPECT_EQ(found ? found->coins : 0, c.coins) << c.season << "/" << c.level;
    }
    EXPECT_EQ(record.GetLastSeasonAndLevel(), std::pair(1, 0));
}

TEST(SecretIngredientRefill, AnEndedPeriodRaisesTheStockToTheLimitButNeverLowersIt) {
    progression_test::ClockOnlyRun clock;
    struct Case {
        int restaurantLevel, stock, limit, expected;
    };
    // The results fit a refill of restaurantLevel + 1 capped at the limit: 1 + 2 = 3 at level 1,
    // while 2 + 5 is cut to 5 at level 4. A stock of 7 over a limit of 5 stays at 7.
    for (const Case& c :
         {Case{0, 4, 5, 5}, Case{0, 5, 5, 5}, Case{0, 7, 5, 7}, Case{1, 1, 5, 3}, Case{4, 2, 5, 5}}) {
        RestaurantSaveData restaurant;
        restaurant.restaurantLevel = c.restaurantLevel;
        // One second behind the clock is enough for the period to count as ended.
        restaurant.offerTempTime = JsonDateTime::ToText(SaveClock().Now().AddSeconds(-1));
        PowerUpPlayerData powerUps;
        powerUps.materialQtt = c.stock;
        powerUps.currentMaterialLimit = c.limit;
        // Called for its side effects: despite its name, this getter refills the stock and sets
        // recipesEnables.
        restaurant.GetOfferTime(&powerUps);
        EXPECT_EQ(powerUps.materialQtt, c.expected) << c.stock << " of " << c.limit;
        EXPECT_EQ(restaurant.recipesEnables, c.restaurantLevel + 1);
    }
}

}  // namespace
}  // namespace Brisolo::Managers
