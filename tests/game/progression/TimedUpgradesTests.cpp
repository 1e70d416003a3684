/*
 * Checks upgrades that take time, from the purchase in the shop to the prestige rewards they lead
 * to. A started upgrade is saved with its end time, a later check compares that time with the
 * clock, and a due upgrade raises the level, adds its prestige points and moves to the completed
 * list. Prestige levels reached this way are paid through marks kept in the settings, so that a
 * restart neither loses nor repeats a reward. Most tests move the clock by hand over a small built
 * kitchen; the last one boots the whole game twice on one data folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/StoredSettings.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/PrestigeRewardMarks.h"
#include "game/progression/UpgradeShopItem.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/game/content/ContentBuilders.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using Models::Text;
using progression_test::ProgressionTestRun;

struct Notification {
    std::string title, body;
    int minutes, seconds;
};

// Stands in for the device's notifications and keeps what was sent, so tests can check the count
// and the delay without waiting.
class RecordedNotifications final : public Services::INotificationClient {
public:
    void SendNotification(const std::string& title, const std::string& body, int minutes,
                          int seconds) override {
        sent.push_back({title, body, minutes, seconds});
    }
    std::vector<Notification> sent;
};

// The arguments are coins, gems, secret ingredients and minutes of free energy, in that order.
// Being plain integers, they can be swapped without an error from the compiler.
Models::PrestigeRewards Reward(int coins, int gems, int ingredients, int minutes) {
    Models::PrestigeRewards reward;
    reward.softCurrency = coins;
    reward.hardCurrency = gems;
    reward.secretIngredients = ingredients;
    reward.infinityLifesNumber = minutes;
    return reward;
}

// The managers over a small kitchen: a machine whose processing time falls with its level, prestige
// goals of 10 and 20 and a reward for each of the first two levels.
class TimedUpgradesTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Also serves as a restart: after a reset it opens the same folder again with a new
    // notification recorder, so the count of sent ones begins at zero.
    void Start() {
        run.emplace(folder.Path());
        notifications = std::make_shared<RecordedNotifications>();
        Services::ServiceClients::Current().notifications = notifications;
        run->Engine()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationSystem::LocalizationManager>();
        run->PlaceManagers();
        // The loaded record has to arrive first. Set any earlier, the built one would be replaced
        // by it.
        run->Step(3);
        Models::RestaurantData data;
        Models::Upgradable machine = content_test::MakeUpgradable("machine", 2, 3);
        // Gives processing times of 5, 4 and 3 for levels 0, 1 and 2, so a level change can be
        // read from the time alone.
        for (int level = 0; level < 3; ++level) machine.upgradeLevelInfos[level].processTime = 5 - level;
        data.upgradables = {machine};
        data.prestigeValues = {10, 20};
        data.prestigeRewads = {Reward(100, 0, 2, 0), Reward(200, 3, 0, 30)};
        RestaurantManager::GetInstance()->currentRestaurantData =
            std::make_shared<Models::RestaurantData>(data);
    }

    // Counts from the game's clock, which moves when a test sets it. A call made at the same
    // moment therefore gives the same text as the stored end time.
    std::string In(double seconds) { return JsonDateTime::ToText(SaveClock().Now().AddSeconds(seconds)); }
    PlayerManager& Player() { return run->Player(); }
    RestaurantSaveData& Record() { return *Player().GetRestaurantSaveData(kShop); }
    // Begins an upgrade from the level the player has now. With 0 seconds it is due at the next
    // check.
    void Start(const std::string& key, double seconds, int xp = 0) {
        Player().AddUpgradeInProgress(kShop, key, Player().GetUpgradableLevel(kShop, key), In(seconds), xp,
                                      key, false);
    }

    static constexpr const char* kShop = "CoffeeShop";
    test_support::TempDir folder;
    std::optional<ProgressionTestRun> run;
    std::shared_ptr<RecordedNotifications> notifications;
};

TEST_F(TimedUpgradesTest, StartingAnUpgradeSavesItOncePerKeyAndAsksForItsNotification) {
    Start("machine", 90 * 60);
    ASSERT_EQ(notifications->sent.size(), 1u);
    // 90 * 60 seconds are passed on as 90 minutes and 0 seconds.
    EXPECT_EQ(notifications->sent[0].minutes, 90);
    EXPECT_EQ(notifications->sent[0].seconds, 0);
    EXPECT_EQ(notifications->sent[0].title, "Upgrade ready!");
    EXPECT_NE(notifications->sent[0].body.find("machine"), std::string::npos);
    const std::string firstEnd = Player().GetUpgradeTime(kShop, "machine");
    EXPECT_NE(run->SavedText().find("\"upgradeInProgressData\":[{\"key\":\"machine\""), std::string::npos);

    Start("machine", 10);  // already running: the first end time stays
    EXPECT_EQ(Player().GetUpgradeTime(kShop, "machine"), firstEnd);
    EXPECT_EQ(Record().upgradeInProgressData->size(), 1u);
    // The second start asks for its notification again even though the running entry is left as it
    // was.
    EXPECT_EQ(notifications->sent.size(), 2u);

    // The last argument marks the tutorial's upgrade, which sends nothing. With alerts turned off
    // the third one sends nothing either, yet it is still recorded as running; the count stays at
    // 2 through both.
    Player().AddUpgradeInProgress(kShop, "other", 0, In(0), 0, "other", true);  // the tutorial's
    Player().audioConfig->alertsEnabled = false;
    Start("third", 60);
    EXPECT_EQ(notifications->sent.size(), 2u);
    EXPECT_TRUE(Player().CheckUpgradeInProgress(kShop, "third"));
    // Running upgrades are kept per restaurant, so the same key is unknown under another one.
    EXPECT_FALSE(Player().CheckUpgradeInProgress("Japanese", "third"));
    EXPECT_EQ(Player().GetUpgradeTime(kShop, "none"), "");
}

TEST_F(TimedUpgradesTest, ADueUpgradeChangesTheMachinesTimingAndIsSavedAsCompleted) {
    Start("machine", 300, 4);
    // Too early by 300 seconds: the entry keeps running and the time stays at 5.
    Player().CheckAndUpdateUpgradeInProgress(kShop, false);
    EXPECT_TRUE(Player().CheckUpgradeInProgress(kShop, "machine"));
    EXPECT_EQ(RestaurantManager::GetInstance()->GetUpgradableInfoByCurrentLevel(Text("machine")).processTime,
              5);

    // Moves the clock exactly to the end time, which already counts as due. The level goes from 0
    // to 1 and the processing time from 5 to 4.
    run->Clock().SetUtcNow(run->Clock().UtcNow().AddSeconds(300));
    Player().CheckAndUpdateUpgradeInProgress(kShop, false);
    EXPECT_FALSE(Player().CheckUpgradeInProgress(kShop, "machine"));
    EXPECT_EQ(Player().GetUpgradableLevel(kShop, "machine"), 1);
    EXPECT_EQ(RestaurantManager::GetInstance()->GetUpgradableInfoByCurrentLevel(Text("machine")).processTime,
              4);
    ASSERT_NE(Player().GetUpgradesCompletedList(kShop), nullptr);
    EXPECT_EQ(Player().GetUpgradesCompletedList(kShop)->size(), 1u);
    EXPECT_EQ(Record().prestigePoints, 4);
    const std::string saved = run->SavedText();
    EXPECT_NE(saved.find("\"upgradeInProgressData\":[]"), std::string::npos);
    EXPECT_NE(saved.find("\"upgradeCompletedData\":[{\"key\":\"machine\""), std::string::npos);

    // Clearing leaves an empty list in place, so the pointer can still be read afterwards.
    Player().ClearUpgradesCompletedList(kShop);
    EXPECT_TRUE(Player().GetUpgradesCompletedList(kShop)->empty());
}

TEST_F(TimedUpgradesTest, EveryPrestigeLevelReachedIsPaidOnceAndSurvivesAQuitBeforeItsReward) {
    const int coins = run->Profile().scAmount;
    // The first upgrade's 10 points fill the goal of 10, and the 20 of the second fill the goal of
    // 20. Both are due at once, so a single check has to climb two levels.
    Start("machine", 0, 10);
    Start("other", 0, 20);
    Player().CheckAndUpdateUpgradeInProgress(kShop, false);  // 0 -> 1 -> 2 in one check
    EXPECT_EQ(Record().prestigeLevel, 2);
    EXPECT_TRUE(Player().shouldOpenPrestigeLevelUp);

    // Quit before the level-up screen paid anything; the next start pays both levels.
    run.reset();
    Start();
    // Ingredients and gems are read after the restart but coins before the quit, so the coin check
    // also shows that the restart itself paid nothing.
    const int ingredients = Player().powerUpPlayerData->materialQtt;
    const int gems = run->Profile().hcAmount;
    const auto grants = Player().GetRewardsForLevel();
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].prestigeLevel, 1);
    EXPECT_EQ(grants[0].need, 10);
    EXPECT_EQ(grants[1].prestigeLevel, 2);
    EXPECT_EQ(grants[1].need, 20);
    // The rewards of both levels add up: 100 + 200 coins, 0 + 3 gems and 2 + 0 ingredients. The 30
    // minutes of the second level show as free energy time.
    EXPECT_EQ(run->Profile().scAmount, coins + 300);
    EXPECT_EQ(run->Profile().hcAmount, gems + 3);
    EXPECT_EQ(Player().powerUpPlayerData->materialQtt, ingredients + 2);
    EXPECT_TRUE(Player().HasEnergyFreeTime());
    // The mark holds the highest level paid so far. It lives in the settings and not in the
    // profile, and it is what keeps the calls below empty, in this run and after another restart.
    EXPECT_EQ(run->Settings().GetInt(PrestigeRewardMarks::Key(kShop), -1), 2);

    EXPECT_TRUE(Player().GetRewardsForLevel().empty());
    run.reset();
    Start();
    EXPECT_TRUE(Player().GetRewardsForLevel().empty());
    EXPECT_EQ(run->Profile().scAmount, coins + 300);
}

TEST_F(TimedUpgradesTest, LevelsAProfileBroughtWithItAreNotPaidAgain) {
    // A profile that reached level 3 before the marks existed (an import, an older build).
    Record().prestigeLevel = 3;
    // The level is set straight on the record and saved, so the next start meets it as part of a
    // loaded profile and not as a level earned in play.
    ASSERT_TRUE(Player().SaveGame());
    run.reset();
    Start();
    const int coins = run->Profile().scAmount;
    EXPECT_TRUE(Player().GetRewardsForLevel().empty());
    EXPECT_EQ(run->Profile().scAmount, coins);
    // The mark is taken over at the level the profile came with. The default of -1 would show if
    // no mark had been written.
    EXPECT_EQ(run->Settings().GetInt(PrestigeRewardMarks::Key(kShop), -1), 3);

    // The prestige recount of a migration sets levels the older rules reached: not paid either.
    Player().SetPrestigeLevel(kShop, 1, 40, 0);
    EXPECT_TRUE(Player().GetRewardsForLevel().empty());
}

TEST_F(TimedUpgradesTest, TheGemSkipChargesOnlyAnUpgradeThatIsStillCounting) {
    run->Profile().hcAmount = 25;
    // Nothing running: nothing taken.
    EXPECT_FALSE(Player().AccelerateUpgradeWithHC(kShop, "machine"));
    EXPECT_EQ(run->Profile().hcAmount, 25);

    // Its time came while the button was shown: finished for free.
    Start("machine", 60);
    // One second past the end. The call answers false because no gems were spent, but it still
    // completes the upgrade, so false does not mean that nothing changed.
    run->Clock().SetUtcNow(run->Clock().UtcNow().AddSeconds(61));
    EXPECT_FALSE(Player().AccelerateUpgradeWithHC(kShop, "machine"));
    EXPECT_EQ(run->Profile().hcAmount, 25);
    EXPECT_EQ(Player().GetUpgradableLevel(kShop, "machine"), 1);
    EXPECT_FALSE(Player().CheckUpgradeInProgress(kShop, "machine"));

    // Counting: exactly 10 gems whatever the time left.
    Start("machine", 3 * 3600, 5);
    EXPECT_TRUE(Player().AccelerateUpgradeWithHC(kShop, "machine"));
    EXPECT_EQ(run->Profile().hcAmount, 15);
    EXPECT_EQ(Player().GetUpgradableLevel(kShop, "machine"), 2);
    EXPECT_EQ(Record().prestigePoints, 5);
    EXPECT_NE(run->SavedText().find("\"upgradeInProgressData\":[]"), std::string::npos);

    // Short of gems: the wallet opens the shop and the upgrade keeps counting.
    run->Profile().hcAmount = 9;
    Start("other", 3600);
    EXPECT_FALSE(Player().AccelerateUpgradeWithHC(kShop, "other"));
    EXPECT_EQ(run->Profile().hcAmount, 9);
    EXPECT_TRUE(Player().CheckUpgradeInProgress(kShop, "other"));
}

// Builds a shop item with durations of 600, 1200 and 1800 seconds. Its prices are 50 coins for the
// first step and 4 gems for the second; the last level has no step after it and so no price.
Models::Upgradable ShopItem(std::string key, Models::UpgradableType type, bool locked) {
    Models::Upgradable item = content_test::MakeUpgradable(std::move(key), 2, 3, type);
    for (int level = 0; level < 3; ++level) {
        item.upgradeLevelInfos[level].upgradeTime = 600 * (level + 1);
        item.upgradeLevelInfos[level].xpReward = 3;
    }
    item.upgradeLevelInfos[1].upgradableImageName = "0";
    item.upgradeCurrencyCredits = {{50, 0}, {0, 4}};
    item.unlockInfo = std::make_shared<Models::StationUnlockedInfo>();
    item.unlockInfo->season = 2;
    item.unlockInfo->level = 3;
    item.unlockInfo->locked = locked;
    return item;
}

TEST(UpgradeShopItems, AnItemIsLockedAtItsLastLevelRunningOrForSale) {
    using Models::UpgradableType;
    using UpgradeShopItem::State;
    struct Case {
        const char* what;
        Models::Upgradable item;
        std::string restaurant;
        int level;
        bool running;
        State state;
    };
    // The oven is open in the first shop and locked elsewhere, although its lock flag is set in
    // both cases. Decorations ignore the flag altogether. Level 2 is the last one here, so nothing
    // more is for sale.
    const Case cases[] = {
        {"locked station", ShopItem("grill", UpgradableType::Station, true), "Japanese", 0, false,
         State::Locked},
        {"the first shop's oven", ShopItem("ovenUpgradable", UpgradableType::Station, true), "CoffeeShop", 0,
         false, State::Idle},
        {"another shop's oven", ShopItem("ovenUpgradable", UpgradableType::Station, true), "Japanese", 0,
         false, State::Locked},
        {"a decoration", ShopItem("chairs", UpgradableType::Decoration, true), "Japanese", 0, false,
         State::Idle},
        {"last level", ShopItem("grill", UpgradableType::Station, false), "Japanese", 2, false,
         State::LastLevel},
        {"running", ShopItem("grill", UpgradableType::Station, false), "Japanese", 1, true, State::Running},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeShopItem::Describe(c.item, c.level, c.running, 10, c.restaurant).state, c.state)
            << c.what;

    const auto locked =
        UpgradeShopItem::Describe(ShopItem("grill", UpgradableType::Station, true), 0, false, 10, "");
    // With ten levels to a season, level 3 of season 2 is shown as number 10 + 3 = 13.
    EXPECT_EQ(locked.unlockLevelNumber, 13);
    const auto idle =
        UpgradeShopItem::Describe(ShopItem("grill", UpgradableType::Station, false), 1, false, 10, "");
    // Level 1 reads the second entry of both lists: 1200 seconds, and 4 gems with no coins.
    EXPECT_EQ(idle.durationSeconds, 1200);
    EXPECT_EQ(idle.softPrice, 0);
    EXPECT_EQ(idle.hardPrice, 4);
    EXPECT_FALSE(idle.picture);  // "0" names no picture
}

TEST_F(TimedUpgradesTest, BuyingPaysAndStartsTheTimerAndShortOfCoinsOpensTheShopInstead) {
    const Models::Upgradable grill = ShopItem("grill", Models::UpgradableType::Station, false);
    // One coin below the price of 50, so the purchase must fail without taking anything or
    // starting the timer.
    run->Profile().scAmount = 49;
    {
        // This run has no view manager, so the attempt to open the shop shows up as a logged
        // error. Counting that line proves the attempt was made.
        progression_test::LogLines log;
        EXPECT_FALSE(UpgradeShopItem::Buy(grill, kShop, "Grill", false));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "No view manager to open the shop"), 1);
    }
    EXPECT_EQ(run->Profile().scAmount, 49);
    EXPECT_FALSE(Player().CheckUpgradeInProgress(kShop, "grill"));

    run->Profile().scAmount = 60;
    ASSERT_TRUE(UpgradeShopItem::Buy(grill, kShop, "Grill", false));
    EXPECT_EQ(run->Profile().scAmount, 10);
    // The clock has not moved since the purchase, so the stored end must equal 600 seconds from
    // now exactly. The same duration gives the 10 minutes of the notification, and the refused
    // purchase before it sent none.
    EXPECT_EQ(Player().GetUpgradeTime(kShop, "grill"), In(600));
    ASSERT_EQ(notifications->sent.size(), 1u);
    EXPECT_EQ(notifications->sent[0].minutes, 10);
    EXPECT_EQ(Player().GetUpgradableLevel(kShop, "grill"), 0);         // until it is due
    EXPECT_FALSE(UpgradeShopItem::Buy(grill, kShop, "Grill", false));  // already running
    EXPECT_EQ(run->Profile().scAmount, 10);
}

TEST_F(TimedUpgradesTest, TheTutorialsPurchaseIsFreeAndFinishesAtOnceWithoutNotificationOrPopUp) {
    const Models::Upgradable grill = ShopItem("grill", Models::UpgradableType::Station, false);
    // Exactly the normal price, so a charge would go through and leave 0. An unchanged 50 proves
    // that the tutorial's purchase is free.
    run->Profile().scAmount = 50;
    ASSERT_TRUE(UpgradeShopItem::Buy(grill, kShop, "Grill", true));
    EXPECT_EQ(run->Profile().scAmount, 50);
    // No time has passed and no check was called: the purchase itself completed the upgrade and
    // put it on the completed list.
    EXPECT_EQ(Player().GetUpgradableLevel(kShop, "grill"), 1);
    EXPECT_FALSE(Player().CheckUpgradeInProgress(kShop, "grill"));
    EXPECT_EQ(Player().GetUpgradesCompletedList(kShop)->size(), 1u);
    EXPECT_TRUE(notifications->sent.empty());
}

// Two boots given the same folder share one save, and the start time decides how long the game
// seems to have been closed in between.
test_support::HarnessOptions Boot(const std::filesystem::path& dataDir, engine::DateTime startUtc) {
    test_support::HarnessOptions options;
    options.bootGame = true;
    options.dataDir = dataDir;
    options.startUtc = startUtc;
    return options;
}

// The scene being loaded is not enough, since the switch to it may still be under way. It answers
// false when the limit runs out, so callers must assert on it.
bool ReachRestaurant(test_support::Harness& harness, const std::string& scene) {
    return harness.RunUntil(
        [&] {
            auto* switcher = SingletonInstance<GameSceneManager>::GetInstance();
            for (const auto& loaded : harness.Engine().Scenes())
                if (loaded->Name() == scene) return switcher && !switcher->IsSwitching();
            return false;
        },
        60);
}

TEST(TimedUpgradesAtStart, AnUpgradeDueWhileTheGameWasClosedIsCompleteWhenTheRestaurantOpens) {
    test_support::TempDir data;
    const engine::DateTime start(2026, 3, 4, 9, 0, 0, engine::DateTimeKind::Utc);
    {
        // The block ends this boot before the second one opens the same folder.
        test_support::Harness first(Boot(data.Path(), start));
        ASSERT_TRUE(first.RunUntil(
            [] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>(); }, 5));
        EXPECT_EQ(first.Call("PrivacyIDFAView.DeclineTerms"), "");
        ASSERT_TRUE(ReachRestaurant(first, "map"));
        PlayerManager& player = *PlayerManager::GetInstance();
        player.playerData->playerStars = 3;
        player.SetUpgradeTutorialComplete();
        // Starting an upgrade writes the save by itself, so no extra save is needed before the
        // game closes.
        player.AddUpgradeInProgress("CoffeeShop", "coffeeMachineUpgradable", 0,
                                    JsonDateTime::ToText(SaveClock().Now().AddHours(2)), 1, "coffee", false);
    }
    // Boots three hours after the first start. The upgrade was set to end two hours after it
    // began, so it came due while no game was running.
    test_support::Harness second(Boot(data.Path(), start.AddHours(3)));
    ASSERT_TRUE(ReachRestaurant(second, "coffeeshop"));
    auto save = second.ReadSave();
    if (save) save->LoadSaveData();
    ASSERT_TRUE(save && save->playerData && save->playerData->restaurantSaveDataDictionary);
    // Read from the file and not from the running game, which shows that the completion made at
    // start was also saved: nothing in progress, level 1 and the single prestige point.
    const RestaurantSaveData& shop = save->playerData->restaurantSaveDataDictionary->at("CoffeeShop");
    EXPECT_TRUE(shop.upgradeInProgressData->empty());
    EXPECT_EQ(shop.GetUpgradeData("coffeeMachineUpgradable"), 1);
    EXPECT_EQ(shop.prestigePoints, 1);
    // The machine's next level reads its upgraded processing time.
    EXPECT_EQ(RestaurantManager::GetInstance()
                  ->GetUpgradableInfoByCurrentLevel(Text("coffeeMachineUpgradable"))
                  .processTime,
              4);
}

}  // namespace
}  // namespace Brisolo::Managers
