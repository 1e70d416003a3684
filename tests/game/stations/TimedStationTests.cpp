// The timed stations: processing and burning on the upgrade level's times, the hand-over rules,
// the tutorial and pause rules, and the storages they feed.
#include "engine/anim/Animator.h"
#include "game/gameplay/stations/ItemStorageBehaviour.h"
#include "game/gameplay/stations/TimedStationKinds.h"
#include "tests/game/stations/StationKitchen.h"

namespace Brisolo::Gameplay::station_test {
namespace {

class TimedStationTest : public StationKitchen {
protected:
    // An oven at upgrade level 1 that processes in 5 s and burns 8 s later.
    OvenBehaviour& Oven() {
        UpgradeTo("ovenUpgradable", 1, 5, 8, 2);
        OvenBehaviour& oven = Station<OvenBehaviour>("oven");
        run->Step();
        return oven;
    }
    CuttingBoardBehaviour& Board(ItemStorageBehaviour* storage = nullptr) {
        UpgradeTo("cuttingBoardUpgradable", 1, 2, 0, 2);
        CuttingBoardBehaviour& board = Station<CuttingBoardBehaviour>("cuttingBoard");
        if (storage) {
            board.hasStorage = true;
            board.itemStorageBehaviour.Reset(storage);
        }
        run->Step();
        return board;
    }
    ItemStorageBehaviour& Storage(bool stack, int displays) {
        ItemStorageBehaviour& storage = Station<ItemStorageBehaviour>("cakeStorage");
        storage.receiveMultipleItens = stack;
        for (int i = 0; i < displays; ++i) {
            engine::SceneObject& place = run->Engine().CreateObject("place", &storage.gameObject());
            storage.itensSpriteStacked.emplace_back(place.AddComponent<engine::SpriteRenderer>());
        }
        return storage;
    }
};

TEST_F(TimedStationTest, AnOvenIsReadyAtItsProcessTimeAndBurnsAtItsOverProcessTimeLater) {
    OvenBehaviour& oven = Oven();
    ASSERT_FALSE(oven.IsLocked());
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    EXPECT_TRUE(Tray(0).IsEmpty());
    EXPECT_TRUE(oven.IsProcessing());
    EXPECT_EQ(oven.Slot()->processCount, 1);

    RunFor(4.9);
    EXPECT_TRUE(oven.IsProcessing());
    RunFor(0.2);  // 5.1 s
    EXPECT_FALSE(oven.IsProcessing());
    EXPECT_TRUE(oven.IsOverProcessing());
    EXPECT_FALSE(oven.cronometerBehaviour->exited);  // the burn dial shows

    RunFor(7.8);  // 12.9 s
    EXPECT_TRUE(oven.IsOverProcessing());
    EXPECT_FALSE(oven.isItemOverProcessed);
    EXPECT_FALSE(level->PlayerBurnFood());
    RunFor(0.2);  // 13.1 s
    EXPECT_TRUE(oven.isItemOverProcessed);
    EXPECT_FALSE(oven.IsOverProcessing());
    EXPECT_TRUE(oven.cronometerBehaviour->exited);
    EXPECT_TRUE(level->PlayerBurnFood());
}

TEST_F(TimedStationTest, AReadyResultGoesToTheFirstEmptyTrayOrIsSwappedForTheNextItem) {
    OvenBehaviour& oven = Oven();
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    RunFor(5.1);
    Hold(1, Make("cupcake", "raw"));
    oven.Use(std::nullopt);  // the empty first tray comes before the swappable second one
    EXPECT_EQ(TrayItem(0), "croissant:cooked");
    EXPECT_EQ(Count(0), 1);
    EXPECT_EQ(TrayItem(1), "cupcake:raw");
    EXPECT_FALSE(oven.HasValidProcess());

    oven.Use(std::nullopt);  // empty again: the cupcake goes in
    RunFor(5.1);
    Hold(1, Make("croissant", "raw"));
    Tray(0).ClearTray();
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);  // swap: the ready cupcake for the raw croissant of the first tray
    EXPECT_EQ(TrayItem(0), "cupcake:cooked");
    EXPECT_TRUE(oven.IsProcessing());
    EXPECT_EQ(oven.Slot()->ingredientsModel.ingredientId, "croissant");
}

TEST_F(TimedStationTest, ABurntResultLeavesOnlyOntoAnEmptyTrayAndTheTrashPrefersIt) {
    OvenBehaviour& oven = Oven();
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    RunFor(13.2);
    ASSERT_TRUE(oven.isItemOverProcessed);
    Hold(0, Make("cupcake", "raw"));
    Hold(1, Make("croissant", "raw"));
    oven.Use(std::nullopt);  // both trays hold a swappable item: nothing happens
    EXPECT_TRUE(oven.HasValidProcess());
    Tray(1).ClearTray();
    oven.Use(std::nullopt);
    EXPECT_EQ(TrayItem(1), "croissant:cooked:burnt");
    EXPECT_EQ(TrayItem(0), "cupcake:raw");
}

TEST_F(TimedStationTest, ATrayOfTwoItemsAndAnItemWithoutAllowedProcessAreNotTaken) {
    OvenBehaviour& oven = Oven();
    Hold(0, Make("croissant", "raw"));
    Hold(0, Make("cupcake", "raw"));
    oven.Use(std::nullopt);
    EXPECT_FALSE(oven.HasValidProcess());
    EXPECT_EQ(Tray(0).GetTrayContents().size(), 2u);

    AtLevel(0, 0);  // coffee only: baking is not among the level's processes
    Tray(0).ClearTray();
    Hold(1, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    EXPECT_FALSE(oven.HasValidProcess());
    EXPECT_EQ(TrayItem(1), "croissant:raw");
}

TEST_F(TimedStationTest, PausedOutsideATutorialNeitherPhaseAdvances) {
    OvenBehaviour& oven = Oven();
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    level->isPaused = true;
    RunFor(20);
    EXPECT_TRUE(oven.IsProcessing());
    level->isPaused = false;
    RunFor(5.1);
    EXPECT_TRUE(oven.IsOverProcessing());
}

TEST_F(TimedStationTest, InATutorialTheStationRunsAtDoubleSpeedAndItsResultNeverBurns) {
    OvenBehaviour& oven = Oven();
    TutorialManager& tutorial = StartTutorial();
    oven.UpdateBehavious();  // a refresh in the tutorial reads 1 s for both phases
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    RunFor(0.45);
    EXPECT_TRUE(oven.IsProcessing());
    RunFor(0.1);
    EXPECT_TRUE(oven.IsOverProcessing());
    RunFor(5);
    EXPECT_FALSE(oven.isItemOverProcessed);
    EXPECT_FALSE(level->PlayerBurnFood());
    // When the tutorial ends the waiting result's burn timer starts again, so it does not burn on
    // the first frame after (a level with the no-burned-food goal would be lost at once).
    tutorial.IsTutorialActive = false;
    run->Step();
    EXPECT_FALSE(oven.isItemOverProcessed);
    EXPECT_FALSE(level->PlayerBurnFood());
    EXPECT_TRUE(oven.IsOverProcessing());
    RunFor(oven.upgradableLevelInfo.overProcessTime - 0.1);
    EXPECT_FALSE(oven.isItemOverProcessed) << "the whole burn time is given again";
    RunFor(0.2);
    EXPECT_TRUE(oven.isItemOverProcessed);
    EXPECT_TRUE(level->PlayerBurnFood());
}

TEST_F(TimedStationTest, AProcessableResultWaitsOnTheStationWithoutBurning) {
    CuttingBoardBehaviour& board = Board();
    Hold(0, Make("cake", "whole"));
    board.Use(std::nullopt);
    RunFor(2.1);
    EXPECT_FALSE(board.IsProcessing());
    EXPECT_FALSE(board.IsOverProcessing());
    ASSERT_TRUE(board.HasValidProcess());
    EXPECT_EQ(board.Slot()->ingredientStatus, "cut");
    RunFor(60);
    EXPECT_FALSE(board.Slot()->itemOverProcessed);
    board.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "cake:cut");
    EXPECT_EQ(Count(0), 1);
    EXPECT_FALSE(board.HasValidProcess());
}

TEST_F(TimedStationTest, AResultWaitsOnItsStationWhileTheSingleStorageIsOccupied) {
    ItemStorageBehaviour& storage = Storage(false, 0);
    CuttingBoardBehaviour& board = Board(&storage);
    EXPECT_FALSE(storage.IsLocked());  // its lock follows the board
    Hold(0, Make("cake", "whole"));
    board.Use(std::nullopt);
    RunFor(2.1);
    ASSERT_NE(storage.Slot(), nullptr);
    EXPECT_EQ(storage.Slot()->ingredientStatus, "cut");
    EXPECT_FALSE(board.HasValidProcess());

    Hold(0, Make("cake", "whole", 5));
    board.Use(std::nullopt);
    RunFor(2.1);
    EXPECT_EQ(storage.Slot()->processCount, 1);  // the first result, not overwritten
    ASSERT_TRUE(board.HasValidProcess());
    EXPECT_EQ(board.Slot()->processCount, 6);  // the second waits on the board

    storage.Use(std::nullopt);  // hand-out raises the count once more
    EXPECT_EQ(TrayItem(0), "cake:cut");
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(storage.Slot(), nullptr);
}

TEST_F(TimedStationTest, AnOvenWithAnOccupiedStorageKeepsItsResultUnburnt) {
    ItemStorageBehaviour& storage = Storage(false, 0);
    UpgradeTo("ovenUpgradable", 1, 5, 8, 2);
    OvenBehaviour& oven = Station<OvenBehaviour>("oven");
    oven.hasStorage = true;
    oven.itemStorageBehaviour.Reset(&storage);
    run->Step();
    storage.OccupyObject(*Make("cupcake", "cooked", 1));
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    RunFor(20);
    EXPECT_EQ(storage.Slot()->ingredientsModel.ingredientId, "cupcake");
    ASSERT_TRUE(oven.HasValidProcess());
    EXPECT_FALSE(oven.IsOverProcessing());
    EXPECT_FALSE(oven.isItemOverProcessed);
    EXPECT_FALSE(level->PlayerBurnFood());
    oven.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "croissant:cooked");
}

TEST_F(TimedStationTest, AStackStorageFedOnceFillsEveryUnlockedPlaceAndHandsOutTheTop) {
    ItemStorageBehaviour& storage = Storage(true, 4);
    CuttingBoardBehaviour& board = Board(&storage);
    UpgradeTo("cuttingBoardUpgradable", 1, 2, 0, 3);
    board.UpdateBehavious();
    Hold(0, Make("cake", "whole"));
    board.Use(std::nullopt);
    RunFor(2.1);
    EXPECT_EQ(storage.itensStacked.size(), 3u);
    EXPECT_TRUE(storage.IsStorageFull(3));
    EXPECT_FALSE(board.HasValidProcess());

    Hold(0, Make("cake", "whole"));
    board.Use(std::nullopt);
    RunFor(2.1);  // the stack is full: the result stays on the board
    EXPECT_TRUE(board.HasValidProcess());

    storage.Use(std::nullopt);
    EXPECT_EQ(storage.itensStacked.size(), 2u);
    EXPECT_EQ(TrayItem(0), "cake:cut");
    EXPECT_EQ(Count(0), 2);
}

TEST_F(TimedStationTest, TheLockFollowsTheTypeAndTheSlotCount) {
    OvenBehaviour& oven = Oven();
    AtLevel(0, 0);  // no recipe needs the oven yet
    oven.UpdateBehavious();
    EXPECT_TRUE(oven.IsLocked());
    EXPECT_TRUE(oven.interactableObject->InteractionLocked());
    AtLevel(1, 0);
    oven.UpdateBehavious();
    EXPECT_FALSE(oven.IsLocked());
    // Order index above the slot count: locked although the type is open.
    OvenBehaviour& second = Station<OvenBehaviour>("oven", 3);
    run->Step();
    EXPECT_TRUE(second.IsLocked());
}

TEST_F(TimedStationTest, AFinishedProcessableRunAnnouncesItselfToTheTutorial) {
    CuttingBoardBehaviour& board = Board();
    Hold(0, Make("cake", "whole"));
    board.Use(std::nullopt);
    RunFor(2.1);
    const std::vector<TutorialStep> probes = bus.Probes();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].tutorialStepType, EStepType::WaitForInteractionFinish);
    EXPECT_EQ(probes[0].objectId, "cuttingBoard");
    EXPECT_EQ(probes[0].orderID, 1);
}

}  // namespace
}  // namespace Brisolo::Gameplay::station_test
