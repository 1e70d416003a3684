// The game manager's switches, the set-up after a restaurant or the map has loaded, and the offer of
// an unlockable restaurant.
#include <gtest/gtest.h>

#include "engine/core/FrameTime.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::flow_test {
namespace {

constexpr const char* kMap = "scenes/map";
constexpr const char* kCoffeeScene = "scenes/coffeeshop";

class GameFlowTest : public ::testing::Test {
protected:
    // Taken from the configuration rather than spelled out, so the comparisons with FinishedGuids
    // follow whatever gameplay base scene is configured.
    std::string GameplayGuid() { return world.Guid(GameManager::Configuration().GameplayScene); }

    // googletest builds a new fixture for each test, and the default options ask for a fresh data
    // folder, so no test starts from another's save.
    FlowWorld world;
};

// OnSceneLoad is called directly with the scene's guid, so the set-up is tested without running a
// switch. A visit counts as the first when the cursor is at {0, 0} and playFirstTutorial is still
// false; changing either one leads to the upgrade screen instead.
TEST_F(GameFlowTest, ARestaurantsFirstVisitStartsItsFirstLevelOneSecondLaterWithTheHubHidden) {
    const struct {
        const char* name;
        std::pair<int, int> cursor;
        bool tutorialPlayed;
        bool firstVisit;
    } cases[] = {
        {"a restaurant never played", {0, 0}, false, true},
        {"its first level played", {0, 0}, true, false},
        {"a later level", {0, 3}, false, false},
        {"a later season", {1, 0}, false, false},
    };
    world.StartAndLoadContent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops any delayed call left from the start-up or the previous pass, so the IsInvoking
        // checks below speak of this pass's OnSceneLoad alone.
        world.Game().CancelInvoke();
        Managers::RestaurantSaveData& record = world.Record(FlowWorld::kCoffeeShop);
        record.currentSeason = c.cursor.first;
        record.currentLevel = c.cursor.second;
        record.playFirstTutorial = c.tutorialPlayed;
        // Called for its side effect: it fills the transition parameters with 150 coins, 5 xp, 2
        // stars and 4 customers, so the zeros expected below can come only from a reset made by
        // the scene's set-up.
        world.Game().GetLevelData(5, 150, 2, 4, true, 4, 0, false, false, false);
        world.Hud().IsEnabled = c.firstVisit;  // so that a change shows

        world.Game().OnSceneLoad(world.Guid(kCoffeeScene));

        const TransitionParameters run = world.Game().TransitionParameters();
        EXPECT_EQ(std::tuple(run.coins, run.xp, run.stars), std::tuple(0, 0, 0));
        // The customer count is the one figure checked here that survives the reset: it keeps the
        // 4 handed to GetLevelData.
        EXPECT_EQ(run.custommerServerd, 4);
        // The test wrote the cursor into the save record alone, so equality shows that loading the
        // scene brought the restaurant manager's own cursor up to date.
        EXPECT_EQ(std::pair(world.Restaurants().CurrentSeason(), world.Restaurants().CurrentLevel()),
                  c.cursor);
        EXPECT_EQ(world.Game().IsInvoking("StartTutorial"), c.firstVisit);
        EXPECT_EQ(world.Game().IsInvoking("DelayToOpenUpgradableScreen"), !c.firstVisit);
        // The display's flag follows its show and hide routine, 0.2 s after each toggle.
        world.Run().RunFor(0.3);
        EXPECT_TRUE(world.Hud().IsEnabled);  // a first visit hides it only when its level starts
        // This reaches 0.9 s after the load, just before the delayed call is due.
        world.Run().RunFor(0.6);
        EXPECT_TRUE(world.Hud().IsEnabled);
        // This reaches 1.3 s, which covers the one-second delay and the 0.2 s the hide routine
        // needs after it. A shorter run could read the flag before the routine has changed it.
        world.Run().RunFor(0.4);
        EXPECT_EQ(world.Hud().IsEnabled, !c.firstVisit);
        EXPECT_FALSE(world.Game().IsInvoking("StartTutorial"));
        EXPECT_FALSE(world.Game().IsInvoking("DelayToOpenUpgradableScreen"));
    }
}

TEST_F(GameFlowTest, TheMapShowsTheHubOnlyToAPlayerWithStars) {
    world.StartAndLoadContent();
    for (const int stars : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << stars << " stars");
        world.Profile().playerStars = stars;
        // Reset on each pass, so a true flag must come from this OnSceneLoad and not from an
        // earlier one.
        world.Hud().IsEnabled = false;
        world.Game().OnSceneLoad(world.Guid(kMap));
        world.Run().RunFor(0.3);  // the show routine sets the flag 0.2 s in
        EXPECT_EQ(world.Hud().IsEnabled, stars > 0);
    }
}

TEST_F(GameFlowTest, ALaunchIntoTheRestaurantWaitsForItsContent) {
    world.Run().Step();  // the managers start and ask for the current restaurant's content
    ASSERT_TRUE(world.Restaurants().IsLoading());
    world.Engine().RemoveFrameSystem(world.Catalog());  // and the content stays on its way
    // Set to shown, so that the hiding checked at the end is a real change.
    world.Hud().IsEnabled = true;

    world.Game().InitOnGamePlayScene();
    EXPECT_EQ(world.Game().TransitionParameters().currentRestaurantId, "CoffeeShop");
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    // The launch switch ends on the gameplay base scene alone; it neither blocks until the
    // restaurant's content arrives nor falls back to the map.
    EXPECT_EQ(world.FinishedGuids(), std::vector<std::string>{GameplayGuid()});
    EXPECT_FALSE(world.SceneLoaded(kCoffeeScene));
    EXPECT_FALSE(world.SceneLoaded(kMap));

    // Once the catalog is stepped again the content can arrive, and the restaurant scene follows
    // without a new switch: the count of finished scenes is still one at the end of the test.
    world.Engine().AddFrameSystem(world.Catalog());
    ASSERT_TRUE(world.RunUntilLoaded(kCoffeeScene, 5));
    EXPECT_NE(Gameplay::GameplayManager::GetInstance(), nullptr);
    EXPECT_EQ(world.Game().restaurantSceneReference, kCoffeeScene);
    // The first-visit delay counts from the restaurant scene's arrival, not from the launch: at
    // 0.9 s the hub still shows, and at 1.3 s it is hidden.
    world.Run().RunFor(0.9);
    EXPECT_TRUE(world.Hud().IsEnabled);
    world.Run().RunFor(0.4);
    EXPECT_FALSE(world.Hud().IsEnabled);  // the first level has started (hidden 0.2 s after)
    EXPECT_EQ(world.FinishedGuids().size(), 1u);
}

// A plain TEST, because the world must be built with failRestaurantContent set, which the
// fixture's default world does not do.
TEST(GameFlowLaunch, ARestaurantWhoseContentFailedLeavesThePlayerOnTheMap) {
    FlowWorld world(WorldOptions{{}, true});
    world.Run().Step();
    world.Game().InitOnGamePlayScene();
    ASSERT_TRUE(world.RunUntilLoaded(kMap));
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    // Leaves time for a late second switch or a late restaurant load to show up before the checks.
    world.Run().RunFor(2);
    EXPECT_EQ(world.FinishedGuids().size(), 1u);  // within the launch switch, not by a second one
    EXPECT_TRUE(world.SceneLoaded(kMap));
    EXPECT_FALSE(world.SceneLoaded(kCoffeeScene));
    EXPECT_FALSE(world.Switcher().IsSwitching());
}

TEST_F(GameFlowTest, SwitchesRunBetweenTheMapAndTheRestaurant) {
    world.StartAndLoadContent();
    world.Game().InitOnMapScene();
    ASSERT_TRUE(world.RunUntilLoaded(kMap));
    ASSERT_TRUE(world.RunUntilSwitchEnds());

    world.Game().BackToGamePlayScene();
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    // Going back ends on the restaurant's own scene, whereas SwitchToGamePlayScene further down
    // ends on the gameplay base, as the launch does. Code that waits for a finished switch must
    // compare with the guid that fits the call.
    EXPECT_EQ(world.FinishedGuids().back(), world.Guid(kCoffeeScene));
    EXPECT_TRUE(world.SceneLoaded(kCoffeeScene));
    EXPECT_FALSE(world.SceneLoaded(kMap));

    engine::Time::SetTimeScale(0);  // as a paused level leaves it
    world.Game().SwitchToMapScene();
    // Checked before any frame runs: the call itself restores the time scale, without waiting for
    // the switch to end.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    EXPECT_EQ(world.FinishedGuids().back(), world.Guid(kMap));
    EXPECT_TRUE(world.SceneLoaded(kMap));
    EXPECT_FALSE(world.SceneLoaded(kCoffeeScene));

    world.Game().SwitchToGamePlayScene();
    ASSERT_TRUE(world.RunUntilLoaded(kCoffeeScene));
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    EXPECT_EQ(world.FinishedGuids().back(), GameplayGuid());
    EXPECT_FALSE(world.SceneLoaded(kMap));
    // The map, the restaurant, the map again and the gameplay base: each call finished exactly one
    // switch.
    EXPECT_EQ(world.FinishedGuids().size(), 4u);
}

TEST_F(GameFlowTest, WithoutARestaurantSceneThePlayerStaysOnTheMap) {
    world.StartAndLoadContent();
    world.Game().InitOnMapScene();
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    world.Content().restaurantScene.reset();
    world.Game().BackToGamePlayScene();
    // Checked straight after the call, with no frame in between, so the request is dropped before
    // a switch begins and the map is not unloaded.
    EXPECT_FALSE(world.Switcher().IsSwitching());
    EXPECT_TRUE(world.SceneLoaded(kMap));
}

TEST_F(GameFlowTest, ViewsQueuedForTheMapOpenOnceTwoSecondsAfterItLoads) {
    world.StartAndLoadContent();
    CountingView& view = world.MakeView("QueuedScreen");
    // Queued twice on purpose: both requests name the same view type and must lead to a single
    // opening.
    world.Game().AddViewToOpenAfterLoad(ViewType::Of<CountingView>());
    world.Game().AddViewToOpenAfterLoad(ViewType::Of<CountingView>());

    world.Game().InitOnMapScene();
    ASSERT_TRUE(world.RunUntilLoaded(kMap));
    // The two runs bracket the two-second delay: nothing has opened at 1.9 s, and the view is open
    // at 2.1 s.
    world.Run().RunFor(1.9);
    EXPECT_EQ(view.opens, 0);
    world.Run().RunFor(0.2);
    EXPECT_EQ(view.opens, 1);
    EXPECT_TRUE(world.Game().viewsToOpenAfterLoad.empty());
    EXPECT_EQ(ViewManager::GetInstance()->PendingRequestCount(), 0u);
    // While the view is open a leftover duplicate could go unnoticed, so it is closed and given
    // another second in which to reopen.
    view.CloseView(false);
    world.Run().RunFor(1);
    EXPECT_EQ(view.opens, 1);
}

// BurgerShop depends on the CoffeeShop record and Japanese on the BurgerShop record: the
// prerequisite passes with prestige 1 and ten results, and fails with prestige 0 or with nine. In
// the second case CoffeeShop has nine results, so BurgerShop is passed over, yet Japanese is
// offered although BurgerShop itself is still locked. A restaurant that is already open is
// skipped.
TEST_F(GameFlowTest, OnlyTheFirstUnlockableRestaurantIsOffered) {
    const struct {
        const char* name;
        int coffeePrestige, coffeeResults;
        int burgerPrestige, burgerResults;
        bool burgerUnlocked;
        std::optional<std::string> offered;
    } cases[] = {
        {"both unlockable", 1, 10, 1, 10, false, "BurgerShop"},
        {"the first lacks a result", 1, 9, 1, 10, false, "Japanese"},
        {"the first lacks prestige", 0, 10, 0, 10, false, std::nullopt},
        {"the first is open, the second not ready", 1, 10, 0, 3, true, std::nullopt},
        {"the first is open, the second ready", 1, 10, 1, 10, true, "Japanese"},
    };
    world.StartAndLoadContent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Managers::RestaurantSaveData& coffee = world.Record("CoffeeShop");
        coffee.prestigeLevel = c.coffeePrestige;
        // emplace replaces the list with one of that many default results, so their number is the
        // only thing that varies, and nothing carries over from the previous case.
        coffee.levelSaveDatas.emplace(static_cast<std::size_t>(c.coffeeResults));
        Managers::RestaurantSaveData& burger = world.Record("BurgerShop");
        burger.prestigeLevel = c.burgerPrestige;
        burger.levelSaveDatas.emplace(static_cast<std::size_t>(c.burgerResults));
        burger.unlocked = c.burgerUnlocked;

        const std::optional<RestaurantMap> offered = world.Game().CheckRestaurantsToUnlock();
        EXPECT_EQ(offered ? std::optional(offered->restaurantId) : std::nullopt, c.offered);
    }
}

TEST_F(GameFlowTest, AnUnlockWithoutAConfiguredPrerequisiteAddsNoRecord) {
    world.StartAndLoadContent();
    BrisoloConfiguration configuration = GameManager::Configuration();
    RestaurantMap noPrerequisite;
    noPrerequisite.restaurantId = "Thai";
    RestaurantMap unknownPrerequisite;
    unknownPrerequisite.restaurantId = "Viking";
    unknownPrerequisite.restaurantToUnlock = "Nowhere";
    // The list is replaced as a whole, so these two are the only candidates and no shipped
    // restaurant can be offered instead.
    configuration.restaurants = {noPrerequisite, unknownPrerequisite};
    GameConfiguration::Set(configuration);

    EXPECT_FALSE(world.Game().CheckRestaurantsToUnlock().has_value());
    // The dictionary is part of the player's profile, so merely asking about a prerequisite must
    // not leave an entry in it.
    const auto& records = *world.Profile().restaurantSaveDataDictionary;
    EXPECT_FALSE(records.contains(""));
    EXPECT_FALSE(records.contains("Nowhere"));
}

}  // namespace
}  // namespace Brisolo::flow_test
