/*
 * Fixes the JSON form of the save records and the conversions around it. Before writing,
 * PrepareSaveData copies working data such as maps and dates into members that are saved; after
 * reading, LoadSaveData rebuilds the working data from them. Both ends matter, because files
 * already on players' devices have to stay readable. Many defaults and fallbacks depend on the
 * current time, so the tests run on a fake clock, and results can be compared with exact dates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/progression/save/SaveFile.h"
#include "tests/game/save/SaveTestProfile.h"

namespace Brisolo::Managers {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Local 2024-03-10 11:30 at UTC+2.
class SaveRecordsTest : public ::testing::Test {
protected:
    // The clock has to be in place before a test builds its first record, because new records take
    // dates from it.
    SaveRecordsTest() {
        auto fake = std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 9, 30, 0, DateTimeKind::Utc),
                                                        TimeSpan(2, 0, 0));
        // A plain pointer beside the shared one, so that tests can move the time. It stays valid
        // while the engine holds the service.
        clock = fake.get();
        engine.SetService<engine::Clock>(fake);
    }

    DateTime LocalNow() const { return clock->Now(); }

    // Parses the text and reads one record from it, without calling LoadSaveData; tests call that
    // themselves when they need it. On an error the test is marked as failed and a default record
    // comes back, so the remaining lines can still run.
    template <class T>
    static T Read(const std::string& text) {
        auto json = engine::ParseJson(text);
        EXPECT_TRUE(json) << json.Error();
        auto record = engine::ReadRecord<T>(json ? json.Value() : engine::Json::object());
        EXPECT_TRUE(record) << record.Error();
        return record ? std::move(record).Value() : T{};
    }

    engine::Engine engine;
    engine::FakeClock* clock = nullptr;
};

// Coins serve as a mark to tell apart two records with the same season and level.
LevelSaveData Result(int season, int level, int coins = 0) {
    LevelSaveData result;
    result.season = season;
    result.level = level;
    result.coins = coins;
    return result;
}

// Writes the record as it stands. PrepareSaveData is not called, so maps and dates appear only if
// the test has prepared them.
template <class T>
std::string Dump(const T& record) {
    return engine::DumpJson(engine::Json(record));
}

TEST_F(SaveRecordsTest, NewRecordsWriteTheirMembersInOrderWithAbsentTextsAndListsEmpty) {
    // Whole texts are compared, so a renamed, moved or added member shows up here. Enums are
    // written as their numbers, as with MissionBoxType::Client, which becomes 2. Dates have no
    // member of their own; the tempTime texts carry them and are empty until PrepareSaveData fills
    // them.
    const struct {
        const char* name;
        std::string written;
        std::string expected;
    } cases[] = {
        {"PlayerData", Dump(PlayerData{}),
         R"({"useNewRestaurantUX":false,"useNewRestaurantUXPrestigePoints":false,"currentRestaurant":"",)"
         R"("playerLevel":0,"experience":0,"playerStars":0,"totalExperience":0,"energyFreeTime":"",)"
         R"("energyAmount":0,"creditNoAds":0,"scAmount":0,"hcAmount":0,"newGame":true,"noAds":false,)"
         R"("mapTutorialComplete":false,"upgradeTutorialComplete":false,"hasConnectedToSocialNetwork":false,)"
         R"("materialAmount":0,"restaurantSaveDataList":[],"tempTime":"","oldSaveDataLoaded":false,)"
         R"("hasCollectedStartedPack":false,"upgradeStageCount":0,"hasReachedRatingLevel":false,"hasRated":false})"},
        {"RestaurantSaveData", Dump(RestaurantSaveData{}),
         R"({"restaurantId":"","restaurantLevel":0,"currentSeason":0,"currentLevel":0,"prestigePoints":0,)"
         R"("currentLevelPrestigePoints":0,"prestigeLevel":0,"rewardLevel":0,"rewardTier":0,"levelSaveDatas":[],)"
         R"("levelSaveDatasHardMode":[],"upgradeSaveData":[],"upgradeInProgressData":[],"upgradeCompletedData":[],)"
         R"("unlocked":false,"offerTempTime":"","recipesEnables":0,"playFirstTutorial":false})"},
        {"LevelSaveData", Dump(LevelSaveData{}),
         R"({"coins":0,"season":0,"level":0,"completed":false,"stars":0,"gotReward":false,"servedAllClients":false,)"
         R"("clientServed":0,"totalClients":0,"hasCompletedUpgradeTutorial":false,"throwAwayFood":false,)"
         R"("burnedFood":false,"hasClientBadHumor":false,"greatService":0})"},
        {"UpgradeSaveData", Dump(UpgradeSaveData{"oven", 3}), R"({"key":"oven","level":3})"},
        {"UpgradeInProgresData", Dump(UpgradeInProgresData{"oven", 3, "t", 40}),
         R"({"key":"oven","level":3,"upgradeTime":"t","xpReward":40})"},
        {"PowerUpPlayerData", Dump(PowerUpPlayerData{}),
         R"({"materialQtt":0,"currentMaterialLimit":0,"currentUnlockedSlotsAmount":0,)"
         R"("secretIngredientSlotDatas":[],"powerUpAmountsList":[],"slotState":[]})"},
        {"PowerUpOvenData", Dump(PowerUpOvenData{}),
         R"({"powerUpCookingIconName":"","tempTime":"","timeToCraftInMinutes":0,"ovenState":0,"powerUpType":0})"},
        {"MissionData", Dump(MissionData(MissionBoxType::Client)),
         R"({"currentAmount":0,"targetAmount":0,"restaurant":"","recipeName":"","recipeImageName":"",)"
         R"("recipeAtlas":"","prizeCollected":false,"missionType":2,"missionBoxState":0})"},
        {"GeneralMissionData", Dump(GeneralMissionData{}),
         R"({"newDailyMissionsPopupShowed":false,"dailyBonusPopupShowed":false,"bigPrizeCollected":false,)"
         R"("tempTime":""})"},
        {"DailyBonusData", Dump(DailyBonusData{}),
         R"({"receivedTodayBonus":false,"lastBonusIndex":0,"tempTime":""})"},
        {"AudioConfig", Dump(AudioConfig{}), R"({"sfxEnabled":true,"alertsEnabled":true,"bgmEnabled":true})"},
        {"GachaData", Dump(GachaData{}),
         R"({"showedNewAvailablePrizes":false,"currentPrizeIndex":0,"drawSequence":[],"currentPrizes":[],)"
         R"("resetFrequenceInHours":0,"tempTime":""})"},
        {"GachaPrizeSavedInfo", Dump(GachaPrizeSavedInfo{}),
         R"({"type":0,"prizeId":"","restaurantId":"","spriteName":"","atlasPath":"","prizeTitle":"",)"
         R"("collected":false,"collectedAtIndex":-1,"chance":0,"primaryAmount":0,"secondaryAmount":0,)"
         R"("upgradableMaxLevel":0})"},
        {"PrivacySettings", Dump(PrivacySettings{}),
         R"({"hasAnswered":false,"acceptedPrivacy":true,"acceptedIDFA":false})"},
        {"StorePurchaseData", Dump(StorePurchaseData{}), R"({"entitlements":[],"grantedTransactions":[]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

TEST_F(SaveRecordsTest, SaveFileWritesItsTenSectionsInOrderAndNotTheSaveDate) {
    // Sections without a value are still written: an absent list as [], an absent playerData as
    // the text of a new record. The exact key list also shows that saveDate is left out.
    SaveFile file;
    EXPECT_FALSE(file.playerData);
    ASSERT_TRUE(file.privacySettings);  // the only section of a new save record
    const engine::Json json(file);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"playerData", "powerUpPlayerData", "powerUpOvenDatas", "missionData",
                                        "generalMissionData", "dailyBonusData", "audioConfig", "gachaData",
                                        "privacySettings", "storePurchaseData"}));
    EXPECT_EQ(json["powerUpOvenDatas"], engine::Json::array());
    EXPECT_EQ(json["playerData"], engine::Json(PlayerData{}));
}

TEST_F(SaveRecordsTest, NewRecordsTakeTheirDatesFromTheLocalClock) {
    const DateTime now = LocalNow();
    // From 11:30 on 10 March, the offer ends 24 hours later and the prize machine resets 12 hours
    // later, at 23:30. The missions reset at the coming midnight, and the last bonus date is the
    // midnight already past.
    ASSERT_EQ(now, DateTime(2024, 3, 10, 11, 30, 0));
    EXPECT_EQ(PlayerData{}.energyRefillTime, now);
    EXPECT_EQ(PlayerData{}.energyFreeTimeDate, now);
    EXPECT_EQ(RestaurantSaveData{}.offerTime, DateTime(2024, 3, 11, 11, 30, 0));
    EXPECT_EQ(GeneralMissionData{}.resetTime, DateTime(2024, 3, 11));
    EXPECT_EQ(DailyBonusData{}.lastBonusDate, DateTime(2024, 3, 10));
    EXPECT_EQ(GachaData{}.resetTime, DateTime(2024, 3, 10, 23, 30, 0));
    EXPECT_EQ(GachaPrizeSavedInfo{}.collectedAtIndex, -1);
}

TEST_F(SaveRecordsTest, AbsentListsStayAbsentAndWrittenOnesComeBackEvenWhenEmpty) {
    // A key that is not in the text leaves the optional without a value, which is different from
    // an empty list.
    const auto missing = Read<RestaurantSaveData>(R"({"restaurantId":"Pier"})");
    EXPECT_EQ(missing.restaurantId, "Pier");
    EXPECT_FALSE(missing.levelSaveDatas);
    EXPECT_FALSE(missing.offerTempTime);

    // A new record has these lists absent but writes them as [], so after one round trip they are
    // present and empty. The difference between absent and empty survives reading, but not
    // writing.
    const auto written = Read<RestaurantSaveData>(Dump(RestaurantSaveData{}));
    for (const auto* list : {&written.levelSaveDatas, &written.levelSaveDatasHardMode})
        EXPECT_TRUE(list->has_value() && (*list)->empty());
    for (const auto* list : {&written.upgradeInProgressData, &written.upgradeCompletedData})
        EXPECT_TRUE(list->has_value() && (*list)->empty());
    EXPECT_TRUE(written.upgradeSaveData.has_value() && written.upgradeSaveData->empty());
    // An absent text is written as "" and comes back as an empty text.
    EXPECT_EQ(written.restaurantId, "");
}

TEST_F(SaveRecordsTest, PlayerDataSavesItsRestaurantsAsAListInTheOrderMetAndRebuildsTheMapById) {
    PlayerData player;
    player.restaurantSaveDataDictionary.emplace();
    // "Pier" is added first although it sorts after "CoffeeShop", so finding it at the front of
    // the list proves that the order of adding is kept. The differing prestige levels show that
    // each record returns under its own id.
    for (const char* id : {"Pier", "CoffeeShop"}) {
        RestaurantSaveData restaurant;
        restaurant.restaurantId = id;
        restaurant.prestigeLevel = id[0] == 'P' ? 4 : 1;
        (*player.restaurantSaveDataDictionary)[id] = restaurant;
    }
    player.energyRefillTime = DateTime(2024, 3, 10, 12, 0, 0, DateTimeKind::Local);
    // Copies the map into the list and the refill date into tempTime. The map itself is not
    // written, as the reloaded record shows by having none until LoadSaveData.
    player.PrepareSaveData();
    ASSERT_TRUE(player.restaurantSaveDataList);
    ASSERT_EQ(player.restaurantSaveDataList->size(), 2u);
    EXPECT_EQ(player.restaurantSaveDataList->front().restaurantId, "Pier");
    EXPECT_EQ(player.tempTime, JsonDateTime::ToText(player.energyRefillTime));

    PlayerData loaded = Read<PlayerData>(Dump(player));
    EXPECT_FALSE(loaded.restaurantSaveDataDictionary);
    // Moves the present to 12:30, so that a date set during the load can be told from one set when
    // the record was built at 11:30. The saved refill time of 12:00 must not move with it.
    clock->Advance(3600);
    loaded.LoadSaveData();
    ASSERT_TRUE(loaded.restaurantSaveDataDictionary);
    EXPECT_EQ(loaded.restaurantSaveDataDictionary->size(), 2u);
    EXPECT_EQ(loaded.restaurantSaveDataDictionary->at("Pier").prestigeLevel, 4);
    EXPECT_EQ(loaded.energyRefillTime, player.energyRefillTime);
    // Never granted: the free-energy end is the present, so no free energy remains.
    EXPECT_EQ(loaded.energyFreeTimeDate, LocalNow());
}

// A list in another order than by id is written back in its own order; a restaurant met later goes
// last, and of an id listed twice the later record is kept in the first one's place.
TEST_F(SaveRecordsTest, PlayerDataKeepsTheLoadedRestaurantOrderThenTheOrderMet) {
    // CoffeeShop is listed second and fourth. It keeps the second place but takes the later
    // prestige level, 2. Pier is added after the load and so comes last, while changing Japanese
    // to 3 does not move it.
    PlayerData loaded = Read<PlayerData>(
        R"({"restaurantSaveDataList":[{"restaurantId":"Japanese"},{"restaurantId":"CoffeeShop","prestigeLevel":1},)"
        R"({"restaurantId":"BurgerShop"},{"restaurantId":"CoffeeShop","prestigeLevel":2}]})");
    loaded.LoadSaveData();
    ASSERT_TRUE(loaded.restaurantSaveDataDictionary);
    (*loaded.restaurantSaveDataDictionary)["Pier"].restaurantId = "Pier";
    (*loaded.restaurantSaveDataDictionary)["Japanese"].prestigeLevel = 3;  // a known one keeps its place
    loaded.PrepareSaveData();
    ASSERT_TRUE(loaded.restaurantSaveDataList);
    std::vector<std::string> ids;
    std::vector<int> prestige;
    for (const RestaurantSaveData& restaurant : *loaded.restaurantSaveDataList) {
        // An absent id would show up as "?" in the comparison.
        ids.push_back(restaurant.restaurantId.value_or("?"));
        prestige.push_back(restaurant.prestigeLevel);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Japanese", "CoffeeShop", "BurgerShop", "Pier"}));
    EXPECT_EQ(prestige, (std::vector<int>{3, 2, 0, 0}));
}

// Even without a saved list the load has to create the map, so that code running afterwards can
// add restaurants to it. An unreadable refill text becomes the current time.
TEST_F(SaveRecordsTest, PlayerDataWithoutRestaurantsOrDatesLoadsWithAnEmptyMapAndThePresent) {
    PlayerData loaded = Read<PlayerData>(R"({"tempTime":"not a date"})");
    loaded.LoadSaveData();
    ASSERT_TRUE(loaded.restaurantSaveDataDictionary);
    EXPECT_TRUE(loaded.restaurantSaveDataDictionary->empty());
    EXPECT_EQ(loaded.energyRefillTime, LocalNow());
}

TEST_F(SaveRecordsTest, PowerUpAmountsAreSavedInInsertionOrderAndAlwaysRebuiltOnLoad) {
    PowerUpPlayerData powerUps = save_test::NewPlayerProfile().powerUpPlayerData.value();
    // The profile already holds amounts for prize_1, prize_3 and prize_2, added in that order, and
    // the text must keep it.
    powerUps.secretIngredientSlotDatas = std::vector<SavedObjectReference>{{7}, {9}};
    powerUps.PrepareSaveData();
    const std::string text = Dump(powerUps);
    EXPECT_NE(text.find(R"("secretIngredientSlotDatas":[{"instanceId":7},{"instanceId":9}],)"
                        R"("powerUpAmountsList":[{"id":"prize_1","amount":1},{"id":"prize_3","amount":1},)"
                        R"({"id":"prize_2","amount":1}],"slotState":[1,1,1])"),
              std::string::npos)
        << text;

    PowerUpPlayerData loaded = Read<PowerUpPlayerData>(text);
    EXPECT_FALSE(loaded.secretIngredientSlotDatas);  // written for inspection, never read back
    loaded.LoadSaveData();
    ASSERT_TRUE(loaded.powerupAmount);
    EXPECT_EQ(*loaded.powerupAmount, *powerUps.powerupAmount);

    // An empty saved list still leaves a map to count in.
    for (const char* saved : {R"({"powerUpAmountsList":[]})", "{}"}) {
        PowerUpPlayerData empty = Read<PowerUpPlayerData>(saved);
        // A leftover amount is planted before the load. It has to disappear whether the saved list
        // is empty or missing, which shows that the map is replaced and not merged into.
        empty.powerupAmount.emplace()["prize_1"] = 5;
        empty.LoadSaveData();
        ASSERT_TRUE(empty.powerupAmount) << saved;
        EXPECT_TRUE(empty.powerupAmount->empty()) << saved;
    }
}

TEST_F(SaveRecordsTest, DateHooksRestoreTheSavedDateAndFallBackWhenTheTextIsMissingOrUnreadable) {
    const DateTime saved(2024, 2, 1, 8, 15, 0, DateTimeKind::Local);
    // A date far from both the saved one and the clock, so that a hook that leaves the member
    // alone can be recognised.
    const DateTime untouched(2030, 1, 1, DateTimeKind::Local);
    struct Case {
        const char* name;
        std::function<DateTime(const std::optional<std::string>&)> reload;  // text -> date after the hook
        std::optional<DateTime> fallback;  // none: the date is left as it was
    };
    // Turns a record type and one of its date members into a function from saved text to resulting
    // date, so that five types share one loop. The inner lambda owns a copy of the record and has
    // to be mutable to change it. It resets the date on each call, so an earlier text cannot
    // influence the next result.
    auto hook = [&](auto record, auto member) {
        return [=](const std::optional<std::string>& text) mutable {
            record.*member = untouched;
            record.tempTime = text;
            record.LoadSaveData();
            return record.*member;
        };
    };
    // The first three records keep the date they had when the text is unusable. The prize machine
    // falls back to 12 hours from now, and the energy refill to now.
    const Case cases[] = {
        {"oven", hook(PowerUpOvenData{}, &PowerUpOvenData::cookingStartTime), std::nullopt},
        {"missions", hook(GeneralMissionData{}, &GeneralMissionData::resetTime), std::nullopt},
        {"daily bonus", hook(DailyBonusData{}, &DailyBonusData::lastBonusDate), std::nullopt},
        {"prize machine", hook(GachaData{}, &GachaData::resetTime), LocalNow() + TimeSpan(12, 0, 0)},
        {"energy refill", hook(PlayerData{}, &PlayerData::energyRefillTime), LocalNow()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reload(JsonDateTime::ToText(saved)), saved) << c.name;
        // Three kinds of unusable text: none at all, an empty one, and JSON whose value is not a
        // date.
        for (const std::optional<std::string>& bad :
             {std::optional<std::string>(), std::optional<std::string>(""),
              std::optional<std::string>("{\"value\":\"x\"}")})
            EXPECT_EQ(c.reload(bad), c.fallback.value_or(untouched))
                << c.name << " " << bad.value_or("(absent)");
    }
}

TEST_F(SaveRecordsTest, RestaurantLookupsFindTheLastMatchingRecord) {
    // Lookups on a record without lists answer null, level 0 and the pair (0, 0), so callers need
    // no check for a missing list.
    RestaurantSaveData restaurant;
    EXPECT_EQ(restaurant.GetLevelData(0, 0), nullptr);
    EXPECT_EQ(restaurant.GetUpgradeData("oven"), 0);
    EXPECT_EQ(restaurant.GetLastSeasonAndLevel(), std::make_pair(0, 0));

    restaurant.levelSaveDatas =
        std::vector<LevelSaveData>{Result(0, 2, 10), Result(1, 0, 20), Result(0, 2, 30)};
    restaurant.levelSaveDatasHardMode = std::vector<LevelSaveData>{Result(0, 3, 99)};
    ASSERT_NE(restaurant.GetLevelData(0, 2), nullptr);
    // Season 0, level 2 is listed twice, with 10 and 30 coins, and the later record wins.
    EXPECT_EQ(restaurant.GetLevelData(0, 2)->coins, 30);
    EXPECT_EQ(restaurant.GetLevelData(0, 3), nullptr);  // hard mode is not searched

    // This entry is last in the list and has the highest level, yet the answer stays (1, 0),
    // because the season counts before the level.
    restaurant.levelSaveDatas->push_back(Result(0, 9));
    EXPECT_EQ(restaurant.GetLastSeasonAndLevel(), std::make_pair(1, 0));

    // "oven" appears with levels 2 and 4, and the later 4 is the answer. An upgrade that is not
    // listed has level 0.
    restaurant.upgradeSaveData = std::vector<UpgradeSaveData>{{"oven", 2}, {"grill", 1}, {"oven", 4}};
    EXPECT_EQ(restaurant.GetUpgradeData("oven"), 4);
    EXPECT_EQ(restaurant.GetUpgradeData("fryer"), 0);
}

TEST_F(SaveRecordsTest, AnEndedRefillPeriodTopsUpTheStockToItsLimitAndStartsANewPeriod) {
    // For a new restaurant record, an ended period adds one unit and no more: 4 of 5 becomes 5,
    // and 1 of 5 becomes 2, not 5. A full stock stays at 5.
    const struct {
        int stock;
        int limit;
        int expected;
    } cases[] = {{4, 5, 5}, {5, 5, 5}, {7, 5, 7}, {1, 5, 2}};  // stock above the limit is kept
    for (const auto& c : cases) {
        RestaurantSaveData restaurant;
        // The saved period ended one second ago, so the next GetOfferTime call has to handle the
        // refill.
        restaurant.offerTempTime = JsonDateTime::ToText(LocalNow() - TimeSpan(0, 0, 1));
        PowerUpPlayerData powerUps;
        powerUps.materialQtt = c.stock;
        powerUps.currentMaterialLimit = c.limit;
        const DateTime end = restaurant.GetOfferTime(&powerUps);
        EXPECT_EQ(powerUps.materialQtt, c.expected) << c.stock << "/" << c.limit;
        EXPECT_EQ(restaurant.recipesEnables, 1);
        // The new period runs from now, not from the old end, which would give one second less.
        // The call also writes the new end into offerTempTime at once, without PrepareSaveData.
        EXPECT_EQ(end, LocalNow() + TimeSpan(24, 0, 0));
        EXPECT_EQ(JsonDateTime::FromText(restaurant.offerTempTime), end);
    }
}

TEST_F(SaveRecordsTest, ARunningRefillPeriodChangesNothing) {
    RestaurantSaveData restaurant;
    restaurant.restaurantLevel = 2;
    const DateTime end = LocalNow() + TimeSpan(3, 0, 0);
    restaurant.offerTempTime = JsonDateTime::ToText(end);
    PowerUpPlayerData powerUps;
    // A stock of 0 under a limit of 9 leaves plenty of room, so a refill given too early would be
    // seen.
    powerUps.currentMaterialLimit = 9;
    EXPECT_EQ(restaurant.GetOfferTime(&powerUps), end);
    EXPECT_EQ(powerUps.materialQtt, 0);
    EXPECT_EQ(restaurant.recipesEnables, 0);

    // Without a saved period one starts now, with no refill yet.
    RestaurantSaveData fresh;
    // No refill is due when a period has only just begun, and null is accepted for the power-ups
    // here. The end is 24 hours away, and recipesEnables stays 0.
    EXPECT_EQ(fresh.GetOfferTime(nullptr), LocalNow() + TimeSpan(24, 0, 0));
    EXPECT_EQ(fresh.recipesEnables, 0);
}

}  // namespace
}  // namespace Brisolo::Managers
