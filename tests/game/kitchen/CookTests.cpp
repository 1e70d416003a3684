/*
 * Drives the cook and his trays in a small simulated kitchen. The walk tests tap stations, advance
 * the frames and read the served station types back from the recorder in bus, next to the cook's
 * queue and the marks. The tray tests skip stations and walking and hand items straight to the
 * cook or a tray. Both fixtures extend KitchenTestWorld, whose SetUp must succeed before they
 * place objects of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/stations/InteractionMark.h"
#include "game/gameplay/stations/NotificationHandler.h"
#include "tests/game/kitchen/KitchenTestWorld.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

// Three stations along a corridor A - B - C, the cook standing on A, a level running.
class CookWalkTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be checked here before the missing objects are used.
        if (HasFatalFailure()) return;
        PlaceRunningCorridor();
        // The ends of the corridor are reached through the oven's waypoint B, so this relies on B
        // listing A first and C last among its connections.
        NavigationNode* c = oven->GetNavigationNode()->connections.back().Get();
        NavigationNode* a = oven->GetNavigationNode()->connections.front().Get();
        coffee = &Station("coffee_1", "coffeeMachine", c, {4, 1});
        trash = &Station("trash_1", "trash", a, {0, 1});
    }
    // Counts the marks in use: a mark that is not enabled in the pool is showing at a station.
    // Empty slots count as zero.
    int BusyMarks() const {
        int busy = 0;
        for (const auto& mark : marks->interactionMarkQueue) busy += mark && !mark->IsEnable();
        return busy;
    }
    engine::Vec2 CookAt() const { return cook->gameObject().WorldPosition(); }

    InteractableObject* coffee = nullptr;
    InteractableObject* trash = nullptr;
};

// The tap order C, A, B differs from the order of distance from A, so a cook who served the
// nearest station first would fail here.
TEST_F(CookWalkTest, TappedStationsAreServedInTapOrderAndEachMarkLeavesWithItsStation) {
    coffee->OnPointerDown();
    trash->OnPointerDown();
    oven->OnPointerDown();
    run->Step();
    EXPECT_EQ(BusyMarks(), 3);
    int clicks = 0;
    for (const auto& e : bus.events) clicks += e.value == NotificationEventsValue::InteractableClick;
    EXPECT_EQ(clicks, 3);

    ASSERT_TRUE(RunUntil([&] { return bus.Executed().size() == 3; }, 20));
    EXPECT_EQ(bus.Executed(), (std::vector<std::string>{"coffeeMachine", "trash", "oven"}));
    // The last mark does not vanish in the same frame as the executed event, so it gets a moment
    // to leave.
    RunFor(0.3);
    EXPECT_EQ(BusyMarks(), 0);
    EXPECT_FLOAT_EQ(CookAt().x, 2);  // he ended at the oven's waypoint
}

// Both ovens share a type and a waypoint and differ in order index. Marks are cleared by type, so
// one executed event is enough to take both away.
TEST_F(CookWalkTest, TwoCopiesOfOneTypeShowTwoMarksAndTheFirstArrivalHidesBoth) {
    InteractableObject& secondOven = Station("oven_2", "oven", oven->GetNavigationNode(), {2.5f, 1}, 2);
    oven->OnPointerDown();
    secondOven.OnPointerDown();
    run->Step();
    EXPECT_EQ(BusyMarks(), 2);
    ASSERT_TRUE(RunUntil([&] { return bus.Executed().size() == 1; }, 10));
    RunFor(0.05);
    EXPECT_EQ(BusyMarks(), 0);
}

// Each tap has just one reason to be refused: first the level is stopped and the station open,
// then the level runs and the station is locked. One shared check at the end covers both, since an
// accepted tap would stay in the queue.
TEST_F(CookWalkTest, TapsAreRefusedWhileTheLevelIsNotRunningOrTheStationIsLocked) {
    level->isGameInited = false;
    oven->OnPointerDown();
    level->isGameInited = true;
    oven->interactionLocked = true;
    oven->OnPointerDown();
    EXPECT_TRUE(cook->interactableObjectsQueue.empty());
}

// The action has to fire within a single step, which leaves no time for a walk. The empty queue
// and the missing mark show that the cook was not involved.
TEST_F(CookWalkTest, AnAutoInteractionStationActsAtOnceWithoutMarkOrWalk) {
    int acted = 0;
    trash->autoInteraction = true;
    trash->SubscribeAction([&] { ++acted; });
    trash->OnPointerDown();
    run->Step();
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(cook->interactableObjectsQueue.empty());
    EXPECT_EQ(BusyMarks(), 0);
}

TEST_F(CookWalkTest, ALevelEndMidWalkLeavesNoStaleWalkForTheNextUnpause) {
    coffee->OnPointerDown();
    RunFor(0.3);  // on his way
    // Makes sure he is still walking; had he already arrived, the checks after the level's end
    // would prove nothing.
    ASSERT_TRUE(cook->waitForReachDestination);
    level->GameOver(false);
    EXPECT_TRUE(cook->interactableObjectsQueue.empty());
    EXPECT_FALSE(cook->navigationAgent->IsWalking());
    EXPECT_EQ(BusyMarks(), 0);

    // A continue unpauses: the old walk must not replay, and the next tap is served.
    const engine::Vec2 stoppedAt = CookAt();
    level->TryAgain();
    // Two seconds would be enough for a leftover walk to show itself, either as an executed event
    // or as a changed position.
    RunFor(2);
    EXPECT_TRUE(bus.Executed().empty());
    EXPECT_FLOAT_EQ(CookAt().x, stoppedAt.x);
    oven->OnPointerDown();
    ASSERT_TRUE(RunUntil([&] { return bus.Executed().size() == 1; }, 10));
    EXPECT_EQ(bus.Executed().front(), "oven");
}

TEST_F(CookWalkTest, ARefreshMidWalkClearsTheWalkAndTheTrays) {
    coffee->OnPointerDown();
    RunFor(0.3);
    // Fills a tray so that the refresh has something to clear; otherwise the tray count would be
    // zero anyway.
    cook->GetAllTrays()[0]->InsertItem(std::make_shared<Models::IngredientItem>());
    level->ForceBehaviousUpdate();
    EXPECT_FALSE(cook->navigationAgent->IsWalking());
    EXPECT_FALSE(cook->waitForReachDestination);
    EXPECT_EQ(cook->NumberOfTraysFilled(), 0);
    RunFor(2);
    EXPECT_TRUE(bus.Executed().empty());
}

TEST_F(CookWalkTest, PausingStopsTheWalkWhereHeStandsAndResumingGoesOn) {
    coffee->OnPointerDown();
    RunFor(0.4);
    level->isPaused = true;
    // Read after the pause is set but before time advances, so the full second that follows must
    // not move him at all.
    const engine::Vec2 at = CookAt();
    RunFor(1);
    EXPECT_FLOAT_EQ(CookAt().x, at.x);
    level->isPaused = false;
    ASSERT_TRUE(RunUntil([&] { return bus.Executed().size() == 1; }, 10));
}

// The station without a waypoint is tapped first and stands at the head of the queue. If it were
// kept for another try, the oven behind it would not be served.
TEST_F(CookWalkTest, AStationWithoutAWaypointIsDroppedNotRetried) {
    InteractableObject& stray = Station("stray_1", "stray", nullptr, {9, 9});
    stray.OnPointerDown();
    oven->OnPointerDown();
    ASSERT_TRUE(RunUntil([&] { return bus.Executed().size() == 1; }, 10));
    EXPECT_EQ(bus.Executed().front(), "oven");
}

// ---- trays

// A customer manager whose customers take any dish combination.
class AnyOrderCustomers : public CustomerManager {
public:
    bool CheckPossibleOrder(const std::vector<std::shared_ptr<Models::IngredientItem>>&) const override {
        return true;
    }
};

// Builds an item by hand, without the restaurant's data, so a test sets just the fields its rule
// depends on. The defaults of zero mean no base price, no base experience and no processing.
std::shared_ptr<Models::IngredientItem> Item(const std::string& id, Models::IngredientType kind,
                                             int baseSC = 0, int baseXP = 0, int processCount = 0) {
    auto item = std::make_shared<Models::IngredientItem>();
    item->ingredientsModel.ingredientId = id;
    item->ingredientsModel.ingredientTypeEnum = kind;
    item->upgradableLevel.ingredientBaseSC = baseSC;
    item->upgradableLevel.ingredientBaseXP = baseXP;
    item->processCount = processCount;
    return item;
}

class TrayTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        if (HasFatalFailure()) return;
        customers = run->Engine().CreateObject("Customers").AddComponent<AnyOrderCustomers>();
        NavigationNode& a = Node("A", {0, 0});
        cook = &PlaceCook(&a);
        // The trays belong to the cook; these are plain pointers to his first and second hand,
        // valid as long as he is.
        first = cook->GetAllTrays()[0].Get();
        second = cook->GetAllTrays()[1].Get();
    }
    CustomerManager* customers = nullptr;
    CharacterTray* first = nullptr;
    CharacterTray* second = nullptr;
};

// With extras of 2 and 1.7, three processes give a price of 10 + 2 + 3 = 15 and an experience of 4
// + 1.7 + 3 = 8.7, cut to 8. A single process adds no count: 12 and 5. Hard mode doubles only the
// base price, 2 * 10 + 2 + 2 = 24, and leaves the experience at 7. An item worth nothing still
// earns the extras.
TEST_F(TrayTest, PriceAndExperienceAddProcessingExtrasAndCountsFromTwo) {
    customers->customersAssetsReference.customersParams.proccesSC = 2.0f;
    customers->customersAssetsReference.customersParams.proccesXP = 1.7f;
    struct Case {
        int baseSC, baseXP, processCount;
        bool hardMode;
        float price;
        int experience;
    };
    GameplayManager& level = *run->Engine().CreateObject("Level").AddComponent<GameplayManager>();
    for (Case c : {Case{10, 4, 3, false, 15, 8}, Case{10, 4, 1, false, 12, 5}, Case{10, 4, 2, true, 24, 7},
                   Case{0, 0, 0, false, 2, 1}}) {
        level.isHardMode = c.hardMode;
        // The same tray serves every case, so the previous dish must go or its price would be
        // added.
        first->ClearTray();
        first->InsertItem(Item("cake", Models::IngredientType::Dish, c.baseSC, c.baseXP, c.processCount));
        EXPECT_FLOAT_EQ(first->GetTrayPrice(), c.price) << c.baseSC << "/" << c.processCount;
        EXPECT_EQ(first->GetTrayXP(), c.experience) << c.baseXP << "/" << c.processCount;
    }
}

TEST_F(TrayTest, TwoDishesMergeOntoTheSecondTrayOnceAndTheHandSwitchBringsThemToTheFirst) {
    cook->ReceiveItem(Item("croissant", Models::IngredientType::Dish));
    cook->ReceiveItem(Item("cake", Models::IngredientType::Dish));
    EXPECT_TRUE(first->IsEmpty());
    ASSERT_EQ(second->GetTrayContents().size(), 2u);
    // The dish received last leads the merged contents; the one from the first hand follows it.
    EXPECT_EQ(second->GetTrayContents()[0]->ingredientsModel.ingredientId, "cake");

    cook->SwitchHands();
    EXPECT_TRUE(second->IsEmpty());
    ASSERT_EQ(first->GetTrayContents().size(), 2u);
    EXPECT_EQ(cook->NumberOfTraysFilled(), 1);
}

// The flag marks the first tray as an assembled order. An item put into the other hand then moves
// over, and the count of three together with the empty second tray shows that it was moved and not
// duplicated.
TEST_F(TrayTest, AnAssembledOrderTakesTheOtherHandsItemWithoutLeavingACopy) {
    first->InsertItem(std::vector{Item("croissant", Models::IngredientType::Dish),
                                  Item("cake", Models::IngredientType::Dish)},
                      true);
    second->InsertItem(Item("donut", Models::IngredientType::Topping));
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_EQ(first->GetTrayContents().size(), 3u);
}

// The customers of this fixture accept any combination, so it is the drink itself that keeps the
// two items on separate trays.
TEST_F(TrayTest, ABeverageNeverMerges) {
    cook->ReceiveItem(Item("coffee", Models::IngredientType::Beverage));
    cook->ReceiveItem(Item("cake", Models::IngredientType::Dish));
    EXPECT_EQ(first->GetTrayContents().size(), 1u);
    EXPECT_EQ(second->GetTrayContents().size(), 1u);
    EXPECT_FALSE(cook->HasEmptyTray());
}

// Direction picks the walk or the idle pose, and the number of filled trays picks the arms: none,
// one or both. Left reuses the sideways walk with a mirror suffix.
TEST(CookAnimationTest, TheTriggerFollowsDirectionAndFilledTrays) {
    struct Case {
        WalkDirection direction;
        int trays;
        const char* trigger;
    };
    for (Case c : {Case{WalkDirection::None, 0, "idle1"}, Case{WalkDirection::None, 1, "idle_arm_up"},
                   Case{WalkDirection::None, 2, "idle_doublearm_up"},
                   Case{WalkDirection::Up, 1, "walk_back_arm_up"}, Case{WalkDirection::Down, 0, "walk_front"},
                   Case{WalkDirection::Left, 2, "walk_side_doublearm_up_mirror"},
                   Case{WalkDirection::Right, 0, "walk_side"}}) {
        EXPECT_EQ(Character::AnimationTrigger(c.direction, c.trays), c.trigger);
    }
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
