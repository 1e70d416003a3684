// The world map scene in the game flow: the first-run introduction, entering a tapped restaurant, the
// camera's return to the last building, the single pending restaurant load, and the unlock screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/AudioPooler.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/map/BasicDialogueView.h"
#include "game/progression/map/HandsAnimator.h"
#include "game/progression/map/LevelItemElement.h"
#include "game/progression/map/LevelSelectorView.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/PreGameView.h"
#include "game/progression/map/RestaurantMapItem.h"
#include "game/progression/map/UnlockRestaurantViewController.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::flow_test {
namespace {

constexpr const char* kMap = "scenes/map";
constexpr const char* kCoffeeScene = "scenes/coffeeshop";

// GoogleTest builds a new fixture for each test, so the profile, the restaurant records and the
// loaded scenes of one test do not reach the next.
class WorldMapTest : public ::testing::Test {
protected:
    // Brings the game to a running map. The profile and the CoffeeShop records are written after
    // the content load but before the map is requested, so the map finds them in place when it
    // starts. A failed ASSERT in here leaves this helper alone, and the calling test still goes
    // on.
    void OpenMap(bool tutorialDone, int coffeeShopStars = 0) {
        world.StartAndLoadContent();
        world.Profile().mapTutorialComplete = tutorialDone;
        // Level records worth that many stars, three a level while they last.
        auto& records = world.Record("CoffeeShop").levelSaveDatas.emplace();
        // Eight stars become levels 0, 1 and 2 with 3, 3 and 2 stars, and nine become 3, 3 and 3.
        // With zero the loop does not run and the list exists but is empty.
        for (int level = 0; coffeeShopStars > 0; ++level, coffeeShopStars -= 3) {
            records.emplace_back();
            records.back().level = level;
            records.back().completed = true;
            records.back().stars = std::min(coffeeShopStars, 3);
        }
        world.Game().InitOnMapScene();
        ASSERT_TRUE(world.RunUntilLoaded(kMap));
        ASSERT_TRUE(world.RunUntilSwitchEnds());
        // Just one frame is run after the switch, so a first-run test still finds the camera sweep
        // at its beginning.
        world.Run().Step();
    }
    // Dereferences the instance unchecked, so it may be used only while the map scene is present,
    // which OpenMap sees to. Camera() depends on it in the same way.
    Managers::MapManager& Map() { return *Managers::MapManager::GetInstance(); }
    Utils::TouchCamera& Camera() { return *Map().TouchCamera(); }
    bool IsOpen(const std::string& view) {
        const auto open = world.Run().OpenViews();
        return std::find(open.begin(), open.end(), view) != open.end();
    }
    // Builds a screen or manager from its document and runs a frame so that its components can
    // start. The unlock tests call it before OpenMap, and the screen is still there once the map
    // scene has loaded.
    void PlaceScreen(const std::string& layout) {
        std::string error;
        auto document = world.Engine().Service<engine::DocumentSource>()->LoadDocument(layout, error);
        ASSERT_TRUE(document) << error;
        ASSERT_TRUE(engine::InstantiatePrefab(*document));
        world.Run().Step();
    }

    FlowWorld world;
};

// Follows the first run by time. After 2.1 s the sweep has reached the left bound but no dialogue
// is open yet; 0.6 s later it is. Skipping the dialogue both marks the introduction as done and
// starts the CoffeeShop load.
TEST_F(WorldMapTest, TheFirstRunSweepsTheMapTalksAndEntersCoffeeShop) {
    OpenMap(false);
    EXPECT_TRUE(Map().IsTouchDisable());
    EXPECT_GT(Camera().X(), Camera().MaximalXPosition - 0.5f);  // the sweep has just begun
    world.Run().RunFor(2.1);
    EXPECT_FLOAT_EQ(Camera().X(), Camera().MinimalXPosition);
    EXPECT_FALSE(IsOpen("BasicDialogueViewController"));
    world.Run().RunFor(0.6);
    ASSERT_TRUE(IsOpen("BasicDialogueViewController"));

    // This reference is read before the wait for the CoffeeShop scene, since the map scene is gone
    // after that load.
    UI::BasicDialogueView& dialogue = *world.Engine().FindObjectOfType<UI::BasicDialogueView>();
    EXPECT_EQ(dialogue.currentStep, 0);
    ASSERT_EQ(world.Run().Click("BasicDialogueView.skipButton"), "");
    EXPECT_TRUE(dialogue.finished);
    EXPECT_TRUE(world.Profile().mapTutorialComplete);
    ASSERT_TRUE(world.RunUntilLoaded(kCoffeeScene));
    EXPECT_FALSE(world.SceneLoaded(kMap));
}

// The map object can wake while the scene switcher still reports a load. The test samples both
// facts every time the condition is checked and demands that music starts after the load, not with
// the map object.
TEST_F(WorldMapTest, TheFirstRunMapMusicWaitsUntilTheMapSceneHasLoaded) {
    PlaceScreen("prefabs/AudioManager");
    world.StartAndLoadContent();
    // Looks the pool up again on each call and gives false while the pool or its music source does
    // not exist, so it can be asked at any moment of the scene change.
    auto musicPlaying = [this] {
        const auto* pool = world.Engine().FindObjectOfType<AudioPooler>();
        return pool && pool->bgmAudioSource && pool->bgmAudioSource->IsPlaying();
    };
    ASSERT_FALSE(musicPlaying());
    bool mapAwokeWhileLoading = false;
    bool musicWhileLoading = false;
    world.Game().InitOnMapScene();
    ASSERT_TRUE(world.Run().RunUntil([&] {
        const bool mapPresent = Managers::MapManager::GetInstance() != nullptr;
        // Returning false during the load keeps the run going, so the flags gather what happened
        // in all the sampled moments and not just in the last one.
        if (world.Switcher().IsLoadingScene()) {
            mapAwokeWhileLoading = mapAwokeWhileLoading || mapPresent;
            musicWhileLoading = musicWhileLoading || musicPlaying();
            return false;
        }
        return mapPresent && musicPlaying();
    })) << "the map music never started";
    // Without this check the next one could pass for the wrong reason: if the map woke after the
    // load, silence during the load would prove nothing.
    EXPECT_TRUE(mapAwokeWhileLoading) << "the map started only after the load, so nothing was waited for";
    EXPECT_FALSE(musicWhileLoading);
}

// With n steps, n - 1 presses lead to the last step, index n - 1, and the next press finishes with
// currentStep at n. Further presses or a skip must neither raise onFinish again nor move the step
// on.
TEST_F(WorldMapTest, ADialogueStepsOnceAndEndsOnce) {
    OpenMap(false);
    // Three seconds cover the sweep and the pause after it, so the dialogue is open by now.
    world.Run().RunFor(3);
    UI::BasicDialogueView& dialogue = *world.Engine().FindObjectOfType<UI::BasicDialogueView>();
    int finishes = 0;
    // Replaces the handler the map had set, so finishing here adds to the count instead of
    // entering the restaurant.
    dialogue.onFinish = [&] { ++finishes; };
    const auto steps = static_cast<int>(dialogue.steps.size());
    for (int press = 1; press < steps; ++press) dialogue.NextConversation();
    EXPECT_EQ(dialogue.currentStep, steps - 1);
    EXPECT_EQ(finishes, 0);
    dialogue.NextConversation();
    dialogue.NextConversation();
    dialogue.SkipConversation();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(dialogue.currentStep, steps);
}

TEST_F(WorldMapTest, TappingAnOpenBuildingEntersItAndTheMapReturnsToIt) {
    OpenMap(true);
    EXPECT_FALSE(Map().IsTouchDisable());
    // Copied as a number because the camera belongs to the map scene, which is replaced before the
    // value is needed again.
    const float left = Camera().MinimalXPosition;
    ASSERT_EQ(world.Run().Tap("CoffeeShop"), "");
    // A few frames are enough for the tap to be handled, yet too few for the camera's move to end,
    // so the touch lock can be seen.
    world.Run().Step(3);
    EXPECT_TRUE(Map().IsTouchDisable());  // during the camera's move
    ASSERT_TRUE(world.RunUntilLoaded(kCoffeeScene, 5));
    const float remembered = world.Game().lastRestaurantPosition;
    EXPECT_LT(remembered, left + 1);  // CoffeeShop stands at the map's left end

    ASSERT_TRUE(world.RunUntilSwitchEnds());
    world.Game().SwitchToMapScene();
    ASSERT_TRUE(world.RunUntilLoaded(kMap));
    ASSERT_TRUE(world.RunUntilSwitchEnds());
    world.Run().RunFor(0.7);
    // The camera's move clamps its target to kBoundMargin inside the bounds. If the remembered x
    // lies at the left bound itself, the camera stops at left + kBoundMargin, hence the larger of
    // the two.
    EXPECT_NEAR(Camera().X(), std::max(remembered, left + Utils::TouchCamera::kBoundMargin), 1e-3);
}

// Eight stars is the last count below the limit: the records hold 3, 3 and 2. The next test adds
// the one star that hides the hand, so the two together fix the limit at nine.
TEST_F(WorldMapTest, ThePointingHandShowsOverABuildingWithEightStars) {
    OpenMap(true, 8);
    const UI::HandsAnimator& hand = *world.Engine().FindObjectOfType<UI::HandsAnimator>();
    EXPECT_TRUE(hand.spriteRenderer->enabled());
    EXPECT_TRUE(hand.run);
}

TEST_F(WorldMapTest, ThePointingHandStaysHiddenOverABuildingWithNineStars) {
    OpenMap(true, 9);
    const UI::HandsAnimator& hand = *world.Engine().FindObjectOfType<UI::HandsAnimator>();
    EXPECT_FALSE(hand.spriteRenderer->enabled());
    EXPECT_FALSE(hand.run);
}

TEST_F(WorldMapTest, ALockedBuildingOffersTheUnlockScreenWithItsEntry) {
    PlaceScreen("ui/UnlockRestaurantPopup");
    OpenMap(true);
    UI::RestaurantMapItem* burgers = nullptr;
    // Searches by id because the scene holds several buildings and their order is not to be relied
    // on.
    for (auto* item : world.Engine().FindObjectsOfType<UI::RestaurantMapItem>())
        if (item->restaurantId == "BurgerShop") burgers = item;
    ASSERT_NE(burgers, nullptr);
    burgers->OnRestaurantClick();
    world.Run().RunFor(1);
    ASSERT_TRUE(IsOpen("UnlockRestaurantViewController"));
    auto& screen = *world.Engine().FindObjectOfType<UnlockRestaurantViewController>();
    EXPECT_EQ(screen.restaurantData.restaurantId, "BurgerShop");
    // The tap on a locked building must not leave the map's touch lock on, as no scene change
    // follows to clear it.
    EXPECT_FALSE(Map().IsTouchDisable());
    EXPECT_FALSE(world.SceneLoaded(kCoffeeScene));
}

// The requirements can change between opening the popup and its closing. Each pass opens the
// screen with both met, and the first pass takes one away before Unlock is called.
TEST_F(WorldMapTest, UnlockingChecksBothRequirementsAgainWhenThePopupHasClosed) {
    PlaceScreen("ui/UnlockRestaurantPopup");
    OpenMap(true);
    auto& coffee = world.Record("CoffeeShop");
    // The failing case has to come first, because the second one really unlocks BurgerShop and the
    // profile is shared by both passes.
    for (const bool metAtClose : {false, true}) {
        SCOPED_TRACE(metAtClose ? "met" : "no longer met");
        coffee.prestigeLevel = 1;
        coffee.levelSaveDatas.emplace(10);
        ViewManager::GetInstance()->OpenViewController(
            ViewType("UnlockRestaurantViewController"),
            std::any(GameManager::GetRestaurantData("BurgerShop")));
        world.Run().RunFor(1);
        ASSERT_TRUE(IsOpen("UnlockRestaurantViewController"));
        const std::string gems = std::to_string(world.Profile().hcAmount);
        // Changed while the popup is open, so a result worked out at opening time would wrongly
        // unlock the restaurant.
        if (!metAtClose) coffee.prestigeLevel = 0;
        ASSERT_EQ(world.Run().Call("UnlockRestaurantViewController.Unlock"), "");
        // The decision falls when the popup has closed, so the test lets the closing finish before
        // it looks at the result.
        world.Run().RunFor(1.5);
        EXPECT_FALSE(IsOpen("UnlockRestaurantViewController"));
        EXPECT_EQ(world.Player().IsRestaurantUnlocked("BurgerShop"), metAtClose);
        EXPECT_EQ(std::to_string(world.Profile().hcAmount), gems);  // free either way
    }
}

// The map holds one pending load. A newer request replaces the older one together with its
// callback, and a failed load clears the pending state without calling back.
TEST_F(WorldMapTest, OnlyTheNewestRestaurantLoadIsPendingAndAFailedOneIsDropped) {
    OpenMap(true);
    world.Catalog().FailLoadsOf("BurgerShop");
    int japanese = 0;
    int burgers = 0;
    Map().LoadRestaurant("BurgerShop", [&](bool) { ++burgers; });
    Map().LoadRestaurant("Japanese", [&](bool) { ++japanese; });
    EXPECT_EQ(Map().PendingRestaurant(), "Japanese");
    // Waits for the pending state to clear rather than for a callback, because a failed load ends
    // without one.
    ASSERT_TRUE(world.Run().RunUntil([&] { return !Map().HasPendingLoad(); }, 5));
    EXPECT_EQ(japanese, 1);
    EXPECT_EQ(burgers, 0);

    // With no newer request in the way, this load ends by its own failure, and its callback must
    // still stay silent.
    Map().LoadRestaurant("BurgerShop", [&](bool) { ++burgers; });
    ASSERT_TRUE(world.Run().RunUntil([&] { return !Map().HasPendingLoad(); }, 5));
    EXPECT_EQ(burgers, 0);
    // A later load of another restaurant raises the event once, for its own caller only.
    Map().LoadRestaurant("CoffeeShop", [&](bool) { ++japanese; });
    // The japanese counter is reused for CoffeeShop and goes from 1 to 2. The burgers counter
    // staying at 0 shows that the callback of the failed load was not kept for a later one.
    ASSERT_TRUE(world.Run().RunUntil([&] { return !Map().HasPendingLoad(); }, 5));
    EXPECT_EQ(japanese, 2);
    EXPECT_EQ(burgers, 0);
}

// Makes the record of a completed level. Stars and servedAll are set apart from each other, so a
// level can have three stars without having served everyone.
Managers::LevelSaveData Won(int level, int stars, bool servedAll) {
    Managers::LevelSaveData result;
    result.level = level;
    result.stars = stars;
    result.completed = true;
    result.servedAllClients = servedAll;
    return result;
}

TEST_F(WorldMapTest, TheLevelSelectionShowsTheRecordsOfTheCurrentRestaurant) {
    PlaceScreen("ui/LevelSelectorScreen");
    world.StartAndLoadContent();
    // Two groups of ten levels give 20 cells and a possible 20 * 3 = 60 stars, whatever the real
    // content holds.
    world.ShapeContent(2, 10);
    world.Record("CoffeeShop").levelSaveDatas =
        std::vector{Won(0, 3, true), Won(1, 2, false), Won(2, 1, false)};
    ViewManager::GetInstance()->OpenViewController(ViewType("LevelSelectorViewController"));
    world.Run().RunFor(1);
    std::vector<UI::LevelItemElement*> cells = world.Engine().FindObjectsOfType<UI::LevelItemElement>();
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_TRUE(cells[0]->stars[0]->activeSelf());
    EXPECT_TRUE(cells[0]->allClienteServedIcon->activeSelf());
    // The first star object shows for the three stars of level 0 but not for the two of level 1,
    // which still counts as completed.
    EXPECT_FALSE(cells[1]->stars[0]->activeSelf());
    EXPECT_TRUE(cells[1]->completed->activeSelf());
    // Levels 0 to 2 are won, so index 3 is the level to play next: open, but not completed. Those
    // after it are blocked.
    EXPECT_TRUE(cells[3]->current->activeSelf());
    EXPECT_FALSE(cells[3]->isLevelBlocked);
    for (std::size_t i = 4; i < cells.size(); ++i) EXPECT_TRUE(cells[i]->isLevelBlocked) << i;
    // Indices start at 0 and the printed numbers at 1.
    EXPECT_EQ(cells[10]->textNumber->text(), "11");
    auto& selector = *world.Engine().FindObjectOfType<UI::LevelSelectorView>();
    // The won levels add up to 3 + 2 + 1 = 6 stars.
    EXPECT_EQ(selector.starText->text(), "6 / 60");
    EXPECT_FALSE(selector.hardModeOpenned);

    cells[5]->SelectButton();  // blocked: nothing
    world.Run().RunFor(1);
    EXPECT_TRUE(IsOpen("LevelSelectorViewController"));
    cells[3]->SelectButton();
    world.Run().RunFor(1.5);
    EXPECT_FALSE(IsOpen("LevelSelectorViewController"));
}

TEST_F(WorldMapTest, TheOverviewShowsTheRestaurantsProgressOnceOpenedForIt) {
    PlaceScreen("ui/RestaurantOverviewPopup");
    world.StartAndLoadContent();
    world.ShapeContent(2, 10);
    // All three levels have full stars but the last one did not serve everyone, so the two
    // percentages below must come from different fields.
    world.Record("CoffeeShop").levelSaveDatas =
        std::vector{Won(0, 3, true), Won(1, 3, true), Won(2, 3, false)};
    // A content load before the first opening fills nothing and adds no record.
    world.Restaurants().LoadRestaurantData("CoffeeShop");
    EXPECT_FALSE(world.Profile().restaurantSaveDataDictionary->contains(""));

    // The screen learns its restaurant from the id passed along here, and fills itself for that
    // one.
    ViewManager::GetInstance()->OpenViewController(ViewType("PreGameViewController"),
                                                   std::any(std::string("CoffeeShop")));
    world.Run().RunFor(1);
    ASSERT_TRUE(IsOpen("PreGameViewController"));
    auto& view = *world.Engine().FindObjectOfType<UI::PreGameView>();
    EXPECT_EQ(view.starPercentText->text(), "15%");     // 9 of 60 stars
    EXPECT_EQ(view.recipesPercentText->text(), "10%");  // 2 of 20 levels with everyone served
    // The name is checked by its key and not by its text, so the result does not depend on the
    // language. The key is the restaurant id followed by LocaleKey.
    const auto* name =
        view.restaurantName->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Key(), "CoffeeShopLocaleKey");
}

}  // namespace
}  // namespace Brisolo::flow_test
