/*
 * Drives the daily missions through a full managers' run: coin payments and bus notifications
 * raise the counters, a recompute turns counters into box states, broadcasts and attribution
 * events, and collecting pays and saves. The tests write straight into the mission records the
 * manager reads, then call it and look at the same records, so a recompute has to come between a
 * changed counter and a check of its state. Later tests cover drawing, generation, the daily reset
 * and the mending of a damaged list. The countdown and progress texts and the lookup of saved
 * asset names are checked as plain functions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/frame/effects/CollectEffects.h"
#include "game/meta/CountdownText.h"
#include "game/meta/missions/MissionAssets.h"
#include "game/meta/missions/MissionDisplay.h"
#include "tests/game/meta/MetaTestRun.h"

namespace Brisolo::Managers {
namespace {

using meta_test::MetaTestRun;
using Services::AnalyticsDictionary;

// GoogleTest builds a new fixture for each test, so the profile, the clock and the configuration
// edits of one test do not reach the next.
class MissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        missions = &world.Missions();
        // MetaTestRun gives the player three stars by default, so the missions are just unlocked
        // here. A higher unlock level in the configuration would stop the counters in the tests
        // below, and this check names that cause first.
        ASSERT_EQ(missions->LevelToUnlockMissions(), 3);
    }
    // A generated mission of that kind with that target, nothing counted yet.
    MissionData& Target(MissionBoxType type, int target, const std::string& restaurant = "") {
        // The reference points into the manager's own list, so later counts show through it. It
        // would dangle if that list were replaced or grew.
        MissionData& data = world.Mission(type);
        data.targetAmount = target;
        data.restaurant = restaurant;
        return data;
    }

    // Declared before the pointer below and owning the managers' run, so the manager is there when
    // SetUp asks for it.
    MetaTestRun world;
    MissionManager* missions = nullptr;
};

TEST_F(MissionTest, CoinsCountPastTheTargetWhichTheBoxShowsCappedAndTheDoneMissionIsReported) {
    MissionData& coin = Target(MissionBoxType::Coin, 40);
    auto* economy = PlayerEconomyManager::GetInstance();
    economy->AddSC(25);
    economy->AddSC(30);
    // 25 + 30 = 55 against a target of 40: the counter itself is not capped, and the cap to 40/40
    // belongs to the text.
    EXPECT_EQ(coin.currentAmount, 55);
    EXPECT_EQ(UI::MissionDisplay::ProgressText(coin.currentAmount, coin.targetAmount), "40/40");
    std::vector<bool> broadcasts;
    // Subscribed after both payments, so the list holds just what the check below sends.
    auto listener =
        MissionManager::onRewardToCollectDelegate().Subscribe([&](bool any) { broadcasts.push_back(any); });
    // The check does more than answer: it recomputes the boxes, moves the coin mission to Done and
    // broadcasts its result.
    EXPECT_TRUE(missions->CheckNewRewardToCollect());
    EXPECT_EQ(coin.missionBoxState, MissionBoxState::Done);
    EXPECT_EQ(broadcasts, std::vector<bool>{true});
    // A second recompute with nothing changed in between. Together with the check above it makes
    // the two events expected next.
    missions->UpdateMissionBoxesState();
    const auto events = world.Events("daily_mission_completed");
    ASSERT_EQ(events.size(), 2u) << "every recompute that finds it done reports it";
    // The goal is the target of 40, not the 55 counted, and it travels as a 32-bit integer. The
    // restaurant is empty because a coin mission names none.
    EXPECT_EQ(events[0], (AnalyticsDictionary{{"prize_id", std::string("Coin")},
                                              {"mission_restaurant", std::string()},
                                              {"mission_goal", std::int32_t{40}}}));
}

// A counter moves when the id in the notification equals what its mission names: the restaurant
// for Client, the recipe name for Recipe. The second half repeats the notifications one star below
// the unlock level.
TEST_F(MissionTest, OnlyWhatTheMissionNamesCountsAndNothingBelowTheUnlockLevel) {
    MissionData& client = Target(MissionBoxType::Client, 5, "CoffeeShop");
    MissionData& recipe = Target(MissionBoxType::Recipe, 3, "CoffeeShop");
    recipe.recipeName = "latte";
    MissionData& coin = world.Mission(MissionBoxType::Coin);  // not generated: target 0

    world.Notify(NotificationEventsValue::CustomerServed, "CoffeeShop");
    world.Notify(NotificationEventsValue::CustomerServed, "BurgerShop");
    world.Notify(NotificationEventsValue::DishDelivered, "latte");
    world.Notify(NotificationEventsValue::DishDelivered, "latte");  // two on one tray count two
    world.Notify(NotificationEventsValue::DishDelivered, "tea");
    // A target of 0 marks a mission that was not generated, so even 100 coins leave its counter at
    // 0.
    PlayerEconomyManager::GetInstance()->AddSC(100);
    EXPECT_EQ(client.currentAmount, 1);
    EXPECT_EQ(recipe.currentAmount, 2);
    EXPECT_EQ(coin.currentAmount, 0);

    // Two stars against an unlock level of three turns the counting off, although the generated
    // missions are still in the list.
    world.run.Profile().playerStars = 2;
    int broadcasts = 0;
    auto listener = MissionManager::onRewardToCollectDelegate().Subscribe([&](bool) { ++broadcasts; });
    world.Notify(NotificationEventsValue::CustomerServed, "CoffeeShop");
    world.Notify(NotificationEventsValue::DishDelivered, "latte");
    EXPECT_EQ(client.currentAmount, 1);
    EXPECT_EQ(recipe.currentAmount, 2);
    // Written by hand to 5 of 5, which would be a finished mission for an unlocked player. The
    // check must still say no, and it must send no broadcast at all, not even one carrying false.
    client.currentAmount = 5;
    EXPECT_FALSE(missions->CheckNewRewardToCollect());
    EXPECT_EQ(broadcasts, 0);
}

TEST_F(MissionTest, ACollectedMissionPaysOneGemAndKeepsCountingAsCollected) {
    MissionData& coin = Target(MissionBoxType::Coin, 40);
    coin.currentAmount = 40;
    std::vector<UI::CCollectFXType> effects;
    // The recording player keeps the kind of each effect in place of showing it, so the collect
    // animation can be checked without a screen.
    UI::CollectEffects::InstallPlayer(
        [&](const UI::CollectFXParticlesData& fx) { effects.push_back(fx.type); });
    const int gems = PlayerEconomyManager::GetInstance()->HcAmount();
    // CollectMissionReward takes no argument, so the caller marks the mission first. The call then
    // pays the gem, saves the profile with this flag in it and recomputes the boxes.
    coin.prizeCollected = true;
    missions->CollectMissionReward();
    EXPECT_EQ(PlayerEconomyManager::GetInstance()->HcAmount(), gems + 1);
    EXPECT_NE(world.run.SavedText().find("\"prizeCollected\":true"), std::string::npos);
    EXPECT_EQ(effects, std::vector<UI::CCollectFXType>{UI::CCollectFXType::HardCurrency});
    EXPECT_EQ(coin.missionBoxState, MissionBoxState::Collected);
    // 40 + 7 = 47: a collected mission goes on counting. Although 47 is past the target, the
    // recompute must not turn it back to Done, or its gem would be offered again.
    PlayerEconomyManager::GetInstance()->AddSC(7);
    missions->UpdateMissionBoxesState();
    EXPECT_EQ(coin.currentAmount, 47);
    EXPECT_EQ(coin.missionBoxState, MissionBoxState::Collected);

    // The mystery box measures collected missions, not finished ones: one of three gives the text
    // 1/3 and a slider near 0.333.
    const UI::MissionDisplay::MysteryBoxProgress box =
        UI::MissionDisplay::MysteryBox(*missions->GetMissionsData());
    EXPECT_EQ(box.text, "1/3");
    EXPECT_NEAR(box.slider, 0.333f, 0.001f);
}

TEST_F(MissionTest, TheMysteryBoxWaitsOnceAllThreeAreCollectedUntilItIsTaken) {
    // Each mission is finished at 1 of 1 and already collected, so no single mission has a reward
    // left and a true answer below can come from the mystery box alone.
    for (int type = 0; type < 3; ++type) {
        MissionData& data = Target(static_cast<MissionBoxType>(type), 1, "CoffeeShop");
        data.currentAmount = 1;
        data.prizeCollected = true;
    }
    EXPECT_TRUE(missions->CheckNewRewardToCollect());
    // Receiving the prize also marks the big prize as taken, which is what silences the next
    // check.
    missions->ReceivePrize(RewardType::SC, 100);
    EXPECT_TRUE(missions->GetBigPrizeCollected());
    EXPECT_FALSE(missions->CheckNewRewardToCollect());
}

TEST_F(MissionTest, TheBoxDrawsByWeightAndARandomPowerUpGoesToExactlyOneKey) {
    // The first number of an entry is its weight, and the amounts 1 and 2 tell which entry was
    // drawn. With weights 3 and 0 the second must not turn up in 50 draws.
    missions->dailyMissionConfig.rewards = {{3, {{RewardType::SC, 1}}}, {0, {{RewardType::HC, 2}}}};
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(missions->GetRandomMysteryBoxReward()->pack[0].amount, 1);
    // Equal weights should give about 200 firsts in 400 draws. The standard deviation is 10, so
    // the bounds of 150 and 250 lie five deviations away and a fair draw practically stays inside.
    missions->dailyMissionConfig.rewards = {{1, {{RewardType::SC, 1}}}, {1, {{RewardType::HC, 2}}}};
    int first = 0;
    for (int draw = 0; draw < 400; ++draw)
        first += missions->GetRandomMysteryBoxReward()->pack[0].amount == 1;
    EXPECT_GT(first, 150);
    EXPECT_LT(first, 250);
    // With a total weight of zero there is nothing to draw, and the result is an empty optional,
    // which callers have to check before reading the pack.
    missions->dailyMissionConfig.rewards = {{0, {{RewardType::SC, 1}}}};
    EXPECT_FALSE(missions->GetRandomMysteryBoxReward().has_value());

    auto& amounts = *world.run.Player().powerUpPlayerData->powerupAmount;
    std::map<std::string, int> before;
    for (const char* key : {"prize_1", "prize_2", "prize_3"}) before[key] = amounts[key];
    missions->ReceivePrize(RewardType::RandomPowerUp, 2);
    int raised = 0;
    for (const auto& [key, amount] : before) {
        // Each key may either stay as it was or rise by the full 2. With the count of raised keys
        // below, this rules out a prize split over two keys as 1 and 1.
        EXPECT_TRUE(amounts[key] == amount || amounts[key] == amount + 2) << key;
        raised += amounts[key] == amount + 2;
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(MissionTest, GenerationDrawsInsideTheAuthoredRangeAndPicksAnUnlockedRestaurant) {
    // Set before GetMissionData, which generates a mission on demand. The bounds 9 and 4 are put
    // in order before the draw, so the target falls from 4 to 9, both included.
    missions->dailyMissionConfig.clientMissionTargets.difficulties = {{9, 4}};  // upside down
    const MissionData* client = missions->GetMissionData(MissionBoxType::Client);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->restaurant, "CoffeeShop");
    EXPECT_GE(client->targetAmount, 4);
    EXPECT_LE(client->targetAmount, 9);
    const MissionData* coin = missions->GetMissionData(MissionBoxType::Coin);
    EXPECT_GE(coin->targetAmount, 150);
    EXPECT_LE(coin->targetAmount, 500);
    // With no difficulty to draw from, the call still returns a mission, but with target 0, the
    // value that also stands for one not generated.
    missions->dailyMissionConfig.recipeMissionTargets.difficulties.clear();
    EXPECT_EQ(missions->GetMissionData(MissionBoxType::Recipe)->targetAmount, 0);

    // Without levels played at the restaurant, the request falls back to level 1 of season 1. An
    // empty restaurant id gives no request.
    const auto request = missions->GetRecipeDishRequest("CoffeeShop");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->level, 1);
    EXPECT_EQ(request->season, 1);
    EXPECT_FALSE(missions->GetRecipeDishRequest("").has_value());
}

TEST_F(MissionTest, TheRecipeDishComesFromARestaurantThePlayerHasAndItsPictureIsInTheCatalog) {
    // Nine levels played there: the dishes of the first nine levels can be asked for.
    LevelSaveData played;
    // Saved levels count from zero, so level 8 is the ninth, and the request below asks for 8 + 1
    // = 9.
    played.level = 8;
    world.run.Player().GetRestaurantSaveData("CoffeeShop")->levelSaveDatas =
        std::vector<LevelSaveData>{played};
    ASSERT_EQ(missions->GetRecipeDishRequest("CoffeeShop")->level, 9);
    std::vector<RandomDish> dishes;
    // Three requests share one list: no restaurant, one the player has no record of, and one with
    // a record. The first two must not call back.
    missions->GetRandomRecipeFromRestaurant("", [&](const RandomDish& dish) { dishes.push_back(dish); });
    missions->GetRandomRecipeFromRestaurant("BurgerShop",
                                            [&](const RandomDish& dish) { dishes.push_back(dish); });
    missions->GetRandomRecipeFromRestaurant("CoffeeShop",
                                            [&](const RandomDish& dish) { dishes.push_back(dish); });
    // The answer arrives some frames later, so the loop waits up to 120 frames for the first one.
    // The 30 frames after it give a wrong second answer time to show up in the count.
    for (int frame = 0; frame < 120 && dishes.empty(); ++frame) world.run.Step();
    world.run.Step(30);
    ASSERT_EQ(dishes.size(), 1u) << "only the restaurant the player has a record of answers";
    const RandomDish& dish = dishes[0];
    EXPECT_EQ(dish.restaurantId, "CoffeeShop");
    // Storing the dish fills the recipe mission, and the address is then built from those stored
    // fields, so the check covers the way from the draw to the catalog.
    missions->SetRecipeDish(dish.ingredientId, dish.pictureName, dish.atlasPath, dish.restaurantId);
    const MissionData& recipe = world.Mission(MissionBoxType::Recipe);
    EXPECT_FALSE(recipe.recipeName.empty());
    auto picture = MissionAssets::DishPictureAddress(recipe);
    EXPECT_TRUE(picture) << picture.Error();
}

TEST_F(MissionTest, TheResetComesWhenItsTimeHasPassedWithThreeNewMissions) {
    Target(MissionBoxType::Coin, 40).currentAmount = 12;
    missions->SetBigPrizeCollected(true);
    const engine::DateTime reset = world.run.Player().GetMissionsResetTime();
    EXPECT_EQ(reset, engine::DateTime(2024, 3, 11));  // the next local midnight
    // Still 10 March, so the reset time lies ahead and the call must leave the 12 counted coins
    // alone.
    missions->CheckDailyGoalsAvailablePopup();
    EXPECT_EQ(world.Mission(MissionBoxType::Coin).currentAmount, 12);

    // One second past the reset time. The same call now replaces the three missions with default
    // ones and clears the big prize flag.
    world.run.Clock().SetNow(engine::DateTime(2024, 3, 11, 0, 0, 1));
    missions->CheckDailyGoalsAvailablePopup();
    for (int type = 0; type < 3; ++type)
        EXPECT_TRUE(MissionManager::IsMissionDefault(&world.Mission(static_cast<MissionBoxType>(type))));
    EXPECT_FALSE(missions->GetBigPrizeCollected());
    EXPECT_EQ(missions->ResetTime(), reset) << "the cached time waits for UpdateMissionsResetTime";
    missions->UpdateMissionsResetTime();
    // The new time is a day after the moment of the reset, 00:00:01 on 12 March, and not the
    // following midnight.
    EXPECT_EQ(missions->ResetTime(), engine::DateTime(2024, 3, 12, 0, 0, 1));
}

TEST_F(MissionTest, ADamagedListIsMendedToOneMissionOfEachKindInOrder) {
    MissionData coin(MissionBoxType::Coin);
    coin.targetAmount = 40;
    coin.currentAmount = 8;
    // A list with one kind missing and the coin mission in the first place.
    world.run.Player().missionData = std::vector<MissionData>{coin, MissionData(MissionBoxType::Recipe)};
    const std::vector<MissionData>& list = *missions->GetMissionsData();
    ASSERT_EQ(list.size(), 3u);
    for (int type = 0; type < 3; ++type) EXPECT_EQ(list[type].missionType, static_cast<MissionBoxType>(type));
    // The coin mission moves from place 0 to place 1 and keeps its 8 counts. The order matters
    // because missions are looked up by using their kind as the index.
    EXPECT_EQ(list[1].currentAmount, 8);
}

TEST(MissionCountdown, ShowsHoursMinutesAndSecondsWithoutWholeDays) {
    // One day, one hour, three minutes and four seconds: the whole day is dropped and not turned
    // into 24 hours. A negative span shows as zero.
    EXPECT_EQ(UI::CountdownText(engine::TimeSpan(1, 1, 3, 4)), "01:03:04");
    EXPECT_EQ(UI::CountdownText(engine::TimeSpan(23, 59, 59)), "23:59:59");
    EXPECT_EQ(UI::CountdownText(engine::TimeSpan(0, 0, -5)), "00:00:00");
    EXPECT_EQ(UI::MissionDisplay::ProgressText(-3, 10), "0/10");
}

TEST_F(MissionTest, SavedAssetNamesAreUsedOnlyWhenTheCatalogOrConfigurationKnowsThem) {
    MissionData recipe(MissionBoxType::Recipe);
    recipe.recipeImageName = "latte";
    recipe.recipeAtlas = "atlases/food_coffee_shop";
    auto address = MissionAssets::DishPictureAddress(recipe);
    ASSERT_TRUE(address) << address.Error();
    // An address is the atlas path followed by the picture name in square brackets.
    EXPECT_EQ(address.Value(), "atlases/food_coffee_shop[latte]");
    // A path out of the folder, a restaurant id and an empty name are not atlases the catalog
    // lists, so each gives an error and no address.
    for (const char* atlas : {"../../secret", "CoffeeShop", ""}) {
        recipe.recipeAtlas = atlas;
        EXPECT_FALSE(MissionAssets::DishPictureAddress(recipe)) << atlas;
    }
    recipe.recipeAtlas = "atlases/food_coffee_shop";
    // Brackets delimit the picture inside an address, so a name that carries its own must be
    // refused.
    recipe.recipeImageName = "latte]x[";
    EXPECT_FALSE(MissionAssets::DishPictureAddress(recipe));
    recipe.restaurant = "CoffeeShop";
    EXPECT_TRUE(MissionAssets::RestaurantId(recipe));
    // The id has to match a known restaurant as a whole; ending in a known name is not enough.
    recipe.restaurant = "../CoffeeShop";
    EXPECT_FALSE(MissionAssets::RestaurantId(recipe));
}

}  // namespace
}  // namespace Brisolo::Managers
