// The untimed stations and the drink machine: dispenser slots, ingredient and warming stations,
// instant processing and the trash with its goal.
#include "game/content/LevelObjectives.h"
#include "game/gameplay/stations/DispenseBehaviour.h"
#include "game/gameplay/stations/IngredientStorageBehaviour.h"
#include "game/gameplay/stations/InstantProcessableBehavior.h"
#include "game/gameplay/stations/TrashBehaviour.h"
#include "game/gameplay/stations/WarmingStationBehaviour.h"
#include "tests/game/stations/StationKitchen.h"

namespace Brisolo::Gameplay::station_test {
namespace {

// Adds ready-made machines to the shared kitchen. The helpers set a station up and then run one
// frame, so a test gets it after its first update and can call Use directly.
class HoldingStationTest : public StationKitchen {
protected:
    // A coffee machine at upgrade level 1: a drink every 4 s, `slots` of its four slots open.
    DispenseBehaviour& CoffeeMachine(int slots) {
        UpgradeTo("coffeeMachineUpgradable", 1, 4, 0, slots);
        DispenseBehaviour& machine = Station<DispenseBehaviour>("coffeeMachine");
        // Deliveries and covers are matched to slots by index, so each physical slot gets one of
        // both, even those that `slots` leaves closed. The lists are filled before the frame below
        // runs.
        for (int i = 0; i < DispenseBehaviour::kPhysicalSlots; ++i) {
            engine::SceneObject& drink = run->Engine().CreateObject("drink", &machine.gameObject());
            drink.SetActive(false);  // shown once a drink waits in its slot
            machine.deliveries.emplace_back(&drink);
            machine.lockers.emplace_back(&run->Engine().CreateObject("cover", &machine.gameObject()));
        }
        run->Step();
        return machine;
    }
    // Reads each object's own active flag, in slot order, so one comparison checks all the slots
    // at once.
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& object : objects) shown.push_back(object->activeSelf());
        return shown;
    }
    // No upgrade is set here, so a test that needs a certain level calls AtLevel first. One that
    // changes the level afterwards calls UpdateBehavious to have the lock judged again.
    WarmingStationBehaviour& Warmer() {
        WarmingStationBehaviour& warmer = Station<WarmingStationBehaviour>("warmer");
        run->Step();
        return warmer;
    }
};

TEST_F(HoldingStationTest, TwoUnlockedSlotsBrewTwoDrinksAndStop) {
    DispenseBehaviour& machine = CoffeeMachine(2);
    EXPECT_EQ(Shown(machine.lockers), (std::vector<bool>{true, true, false, false}));
    // One brew takes 4 s, so 4.1 s ends the first with a small margin, and 4 s more brings the
    // total to 8.1 s, just past the second.
    RunFor(4.1);
    EXPECT_EQ(machine.beverages.size(), 1u);
    RunFor(4);
    EXPECT_EQ(machine.beverages.size(), 2u);
    EXPECT_EQ(Shown(machine.deliveries), (std::vector<bool>{true, true, false, false}));
    // Another 20 s would be enough for five brews, but both open slots are taken, so the count
    // stays at 2.
    RunFor(20);
    EXPECT_EQ(machine.beverages.size(), 2u);

    machine.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "coffee:ready");
    EXPECT_EQ(Tray(0).GetTrayContent()->processCount, 0);
    EXPECT_EQ(machine.beverages.size(), 1u);
    EXPECT_FLOAT_EQ(machine.processTime, 4.0f);  // brewing restarts from the full time
    // Stops halfway through a 4 s brew, so the check below can tell a restart (4 s left) from a
    // brew that carried on (about 2 s left).
    RunFor(2);
    machine.Use(std::nullopt);
    EXPECT_EQ(TrayItem(1), "coffee:ready");
    EXPECT_FLOAT_EQ(machine.processTime, 4.0f);  // a brew under way loses its progress
    machine.Use(std::nullopt);                   // hands full: nothing more
    EXPECT_TRUE(machine.beverages.empty());
    // The last use found both trays full and the machine empty, yet no failed click was posted:
    // full hands end the use before the missing drink is reported.
    EXPECT_TRUE(bus.Clicks().empty());
}

TEST_F(HoldingStationTest, ADispenserWithNoDrinkReadyShowsARedMark) {
    DispenseBehaviour& machine = CoffeeMachine(1);
    // An uncommon position, so the mark's coordinates can only match if they were taken from the
    // machine.
    machine.gameObject().SetWorldPosition({3, -1});
    machine.Use(std::nullopt);
    const std::vector<InteractionCheck> clicks = bus.Clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(clicks[0].success);
    EXPECT_EQ(clicks[0].objectType, "");
    EXPECT_FLOAT_EQ(clicks[0].position.x, 3);
    EXPECT_FLOAT_EQ(clicks[0].position.y, -1);
    EXPECT_TRUE(Tray(0).IsEmpty());
}

TEST_F(HoldingStationTest, TheFirstSeasonsFifthLevelStartsWithOneDrink) {
    // Both indexes count from zero, so 0 and 4 mean season 1, level 5.
    AtLevel(0, 4);
    DispenseBehaviour& machine = CoffeeMachine(3);
    // Only one frame has run, far less than the 4 s brew, so this drink was given at the start and
    // not brewed.
    EXPECT_EQ(machine.beverages.size(), 1u);
    AtLevel(0, 3);
    // The refresh starts the machine over for level 4: the free drink is dropped and its object
    // hidden again, so nothing carries over from the level before.
    machine.UpdateBehavious();
    EXPECT_TRUE(machine.beverages.empty());
    EXPECT_FALSE(machine.deliveries[0]->activeSelf());
}

TEST_F(HoldingStationTest, ALockedDispenserCoversEverySlotAndBrewsNothing) {
    AtLevel(0, 0);
    UpgradeTo("teaMachineUpgradable", 0, 5, 0, 1);
    DispenseBehaviour& tea = Station<DispenseBehaviour>("teaMachine");
    // A single cover and no delivery objects: a locked machine must cope with lists shorter than
    // its number of physical slots.
    tea.lockers.emplace_back(&run->Engine().CreateObject("cover", &tea.gameObject()));
    run->Step();
    EXPECT_TRUE(tea.IsLocked());
    EXPECT_TRUE(tea.lockers[0]->activeSelf());
    // Twice the 5 s brew time, so a machine that ignored its lock would have made a drink by now.
    RunFor(10);
    EXPECT_TRUE(tea.beverages.empty());
}

TEST_F(HoldingStationTest, AnIngredientStorageFillsAnEmptyTrayAndAToppingOnlyJoinsFood) {
    IngredientStorageBehaviour& donuts = Station<IngredientStorageBehaviour>("donutDisplay");
    IngredientStorageBehaviour& chocolate = Station<IngredientStorageBehaviour>("chocolateJar");
    run->Step();
    donuts.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "donut:ready");
    EXPECT_EQ(Tray(0).GetTrayContent()->processCount, 0);
    const std::vector<TutorialStep> probes = bus.Probes();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].objectId, "donutDisplay");

    // No waiting customer: no tray can become an order, so the topping goes nowhere.
    chocolate.Use(std::nullopt);
    EXPECT_EQ(Tray(0).GetTrayContents().size(), 1u);
    // The second tray is empty, but a topping does not start a tray of its own the way a donut
    // does.
    EXPECT_TRUE(Tray(1).IsEmpty());

    donuts.Use(std::nullopt);
    donuts.Use(std::nullopt);  // hands full
    EXPECT_EQ(TrayItem(1), "donut:ready");
    // One probe for each donut handed over. Neither the refused topping nor the third donut added
    // one, so a probe stands for a use that worked.
    EXPECT_EQ(bus.Probes().size(), 2u);
}

TEST_F(HoldingStationTest, AnEmptyWarmerTakesOnlyProcessedFood) {
    WarmingStationBehaviour& warmer = Warmer();
    ASSERT_FALSE(warmer.IsLocked());
    Hold(0, Make("croissant", "cooked", 1, true));  // a single burnt item
    Hold(1, Make("croissant", "raw"));              // raw: counts add up to 0
    warmer.Use(std::nullopt);
    EXPECT_FALSE(warmer.IsObjectOccupied());
    // Hold adds to what a tray already carries, so without clearing it the cooked croissant would
    // join the raw one.
    Tray(1).ClearTray();
    Hold(1, Make("croissant", "cooked", 1));
    warmer.Use(std::nullopt);
    ASSERT_TRUE(warmer.IsObjectOccupied());
    EXPECT_TRUE(Tray(1).IsEmpty());
    warmer.Use(std::nullopt);  // the first tray is not empty: the held item and the burnt one swap
    EXPECT_EQ(TrayItem(0), "croissant:cooked");
    // The burnt item that the empty warmer refused does get in by a swap. The empty second tray
    // makes no difference, because the first tray that holds something is swapped before an empty
    // one is filled.
    EXPECT_TRUE(warmer.Slot()->itemOverProcessed);
}

TEST_F(HoldingStationTest, AWarmerKeepsACombinationAndHandsItBackWhole) {
    WarmingStationBehaviour& warmer = Warmer();
    Hold(0, Make("croissant", "cooked", 1));
    Hold(0, Make("cake", "cut", 1));
    // The donut has a count of 0, but the tray is judged by its sum, 1 + 1 + 0 = 2, so the whole
    // combination is accepted.
    Hold(0, Make("donut", "ready"));
    warmer.Use(std::nullopt);
    ASSERT_TRUE(warmer.hasMultipleItems);
    ASSERT_NE(warmer.slot3, nullptr);
    // Both trays are empty now, so the three items return to the first one in the order they were
    // put in.
    warmer.Use(std::nullopt);
    ASSERT_EQ(Tray(0).GetTrayContents().size(), 3u);
    EXPECT_EQ(TrayItem(0, 1), "cake:cut");
    EXPECT_EQ(TrayItem(0, 2), "donut:ready");
    EXPECT_FALSE(warmer.IsObjectOccupied());
}

TEST_F(HoldingStationTest, AWarmerRefusesATrayOfFourItemsOnIntakeAndOnASwap) {
    WarmingStationBehaviour& warmer = Warmer();
    // One item more than the warmer's three slots can hold, so the tray is refused whole and not
    // split.
    for (const char* id : {"croissant", "cupcake", "cake", "donut"}) Hold(0, Make(id, "cooked", 1));
    warmer.Use(std::nullopt);
    EXPECT_FALSE(warmer.IsObjectOccupied());
    EXPECT_EQ(Tray(0).GetTrayContents().size(), 4u);

    Hold(1, Make("cupcake", "cooked", 1));
    warmer.Use(std::nullopt);  // the four stay; the second tray's cupcake is taken
    ASSERT_TRUE(warmer.IsObjectOccupied());
    Hold(1, Make("croissant", "cooked", 1));
    warmer.Use(std::nullopt);  // a swap skips the tray of four and goes to the next
    EXPECT_EQ(Tray(0).GetTrayContents().size(), 4u);
    EXPECT_EQ(TrayItem(1), "cupcake:cooked");
    EXPECT_EQ(warmer.Slot()->ingredientsModel.ingredientId, "croissant");
}

TEST_F(HoldingStationTest, TheWarmerOpensAtItsUnlockLevel) {
    AtLevel(1, 3);  // season 2, level 4: it opens at level 5
    WarmingStationBehaviour& warmer = Warmer();
    EXPECT_TRUE(warmer.IsLocked());
    AtLevel(1, 4);
    // The lock is worked out again on the same station, so reaching the unlock level needs no new
    // one.
    warmer.UpdateBehavious();
    EXPECT_FALSE(warmer.IsLocked());
}

TEST_F(HoldingStationTest, TheTrashPrefersASingleBurntItemAndBreaksTheNoTrashGoal) {
    TrashBehaviour& trash = Station<TrashBehaviour>("trash");
    run->Step();
    // The donut lies in the first tray, so going by tray order alone would throw it away first.
    // The second tray being emptied shows that the burnt item takes precedence.
    Hold(0, Make("donut", "ready"));
    Hold(1, Make("croissant", "cooked", 1, true));
    Models::LevelObjectives goals;
    goals.noTrash = true;
    level->objectivesData = goals;
    // The level has to be running beforehand, or the later check that it has ended would pass
    // without the goal being broken.
    level->isGameInited = true;
    trash.Use(std::nullopt);
    EXPECT_TRUE(Tray(1).IsEmpty());
    EXPECT_EQ(TrayItem(0), "donut:ready");
    EXPECT_TRUE(level->PlayerThrowAwayFood());
    EXPECT_FALSE(level->IsGameInited());  // the goal broke: the level is over
    EXPECT_TRUE(bus.Saw(NotificationEventsValue::GameOver));

    // With no burnt item left, the trash falls back to ordinary food and still works after the
    // level has ended.
    trash.Use(std::nullopt);
    EXPECT_TRUE(Tray(0).IsEmpty());
    trash.Use(std::nullopt);  // nothing left: nothing happens
    EXPECT_FALSE(trash.IsLocked());
}

TEST_F(HoldingStationTest, AnInstantStationTurnsTheTrayItemIntoItsResultAtOnce) {
    Models::StationsModel slicer;
    slicer.objectType = "slicer";
    slicer.process = "cutting";
    slicer.upgradable = "cuttingBoardUpgradable";
    // The station is looked up by its id, so its entry must be in the content before the station
    // is created.
    Content().stations.push_back(slicer);
    InstantProcessableBehavior& station = Station<InstantProcessableBehavior>("slicer");
    run->Step();
    Hold(0, Make("cake", "cut", 1));    // no rule for it
    Hold(1, Make("cake", "whole", 2));  // the rule's input
    // The first tray has no matching rule and is passed over without stopping the search, so the
    // second tray is the one converted.
    station.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "cake:cut");
    EXPECT_EQ(TrayItem(1), "cake:cut");
    // The item keeps its earlier count of 2 and gains one for this step.
    EXPECT_EQ(Tray(1).GetTrayContent()->processCount, 3);
    // The result goes straight back to the tray, so the station holds nothing between uses and has
    // nothing to collect.
    EXPECT_EQ(station.Slot(), nullptr);
    ASSERT_EQ(bus.Probes().size(), 1u);
    EXPECT_EQ(bus.Probes()[0].objectId, "slicer");
}

}  // namespace
}  // namespace Brisolo::Gameplay::station_test
