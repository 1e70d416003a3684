// The mixer: two different inputs paired by a rule, the result handed over or stored, and the swap
// that takes the next first input when both hands are full.
#include "game/gameplay/stations/ItemStorageBehaviour.h"
#include "game/gameplay/stations/MixerBehaviour.h"
#include "tests/game/stations/StationKitchen.h"

namespace Brisolo::Gameplay::station_test {
namespace {

class MixerStationTest : public StationKitchen {
protected:
    // CoffeeShop's milk frother: coffee and milk make a cappuccino in 3 s.
    MixerBehaviour& Frother(ItemStorageBehaviour* storage = nullptr) {
        UpgradeTo("frotherUpgradable", 1, 3, 0, 1);
        MixerBehaviour& mixer = Station<MixerBehaviour>("milkFrother");
        if (storage) mixer.storagesSequences.emplace_back(storage);
        run->Step();
        return mixer;
    }
    // Coffee with a count of 1 and milk with a count of 2 go in, one use each; mixing starts a
    // frame later.
    void FillWithCoffeeAndMilk(MixerBehaviour& mixer) {
        Hold(0, Make("coffee", "ready", 1));
        mixer.Use(std::nullopt);
        Hold(0, Make("milk", "raw", 2));
        mixer.Use(std::nullopt);
        run->Step();
    }
    static std::string Held(const Item& item) {
        return item ? item->ingredientsModel.ingredientId.value_or("") + ":" +
                          item->ingredientStatus.value_or("")
                    : "";
    }
};

TEST_F(MixerStationTest, TheSameIngredientTwiceIsRefusedAndAPairingSecondInputStartsOneFrameLater) {
    MixerBehaviour& mixer = Frother();
    ASSERT_FALSE(mixer.IsLocked());
    Hold(0, Make("coffee", "ready"));
    mixer.Use(std::nullopt);
    EXPECT_EQ(Held(mixer.slot1), "coffee:ready");
    EXPECT_TRUE(Tray(0).IsEmpty());

    Hold(0, Make("coffee", "ready"));
    Hold(1, Make("donut", "ready"));
    mixer.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "coffee:ready") << "a second coffee is refused";
    EXPECT_EQ(TrayItem(1), "donut:ready") << "a donut pairs with nothing";
    EXPECT_EQ(mixer.slot2, nullptr);

    Tray(1).ClearTray();
    Hold(1, Make("milk", "raw"));
    mixer.Use(std::nullopt);
    EXPECT_EQ(Held(mixer.slot2), "milk:raw");
    EXPECT_TRUE(Tray(1).IsEmpty());
    EXPECT_FALSE(mixer.IsProcessing()) << "mixing waits for the use to return";
    run->Step();
    EXPECT_TRUE(mixer.IsProcessing());
    EXPECT_EQ(mixer.currentProcess.processResult.ingredientId, "cappuccino");

    mixer.Use(std::nullopt);  // a tap while mixing changes nothing
    EXPECT_EQ(TrayItem(0), "coffee:ready");
}

TEST_F(MixerStationTest, AFinishedMixWaitsAndGoesToAnEmptyTrayWithBothInputsCounts) {
    MixerBehaviour& mixer = Frother();
    FillWithCoffeeAndMilk(mixer);
    RunFor(2.9);
    EXPECT_TRUE(mixer.IsProcessing());
    RunFor(0.2);
    EXPECT_FALSE(mixer.IsProcessing());
    EXPECT_TRUE(mixer.processFinished);
    const std::vector<TutorialStep> probes = bus.Probes();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].objectId, "milkFrother");
    RunFor(60);
    EXPECT_TRUE(mixer.processFinished) << "nothing burns on a mixer";

    Hold(0, Make("donut", "ready"));
    mixer.Use(std::nullopt);  // the first tray is taken, the second is empty
    EXPECT_EQ(TrayItem(1), "cappuccino:ready");
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(mixer.slot1, nullptr);
    EXPECT_FALSE(mixer.HasValidProcess());
}

TEST_F(MixerStationTest, WithBothHandsFullOnlyASingleItemTrayIsSwappedAndAnOrderBeingBuiltIsKept) {
    MixerBehaviour& mixer = Frother();
    FillWithCoffeeAndMilk(mixer);
    RunFor(3.1);
    // The first tray is an order being put together that starts with milk, which the mixer takes.
    Hold(0, Make("milk", "raw"));
    Hold(0, Make("donut", "ready"));
    Hold(1, Make("croissant", "cooked", 1));
    mixer.Use(std::nullopt);  // the croissant has no rule here: nothing can be swapped
    EXPECT_EQ(Tray(0).GetTrayContents().size(), 2u);
    EXPECT_EQ(TrayItem(1), "croissant:cooked");
    EXPECT_TRUE(mixer.processFinished);

    Tray(1).ClearTray();
    Hold(1, Make("coffee", "ready", 4));
    mixer.Use(std::nullopt);
    ASSERT_EQ(Tray(0).GetTrayContents().size(), 2u) << "the order being built stays whole";
    EXPECT_EQ(TrayItem(0, 1), "donut:ready");
    EXPECT_EQ(TrayItem(1), "cappuccino:ready");
    EXPECT_EQ(Count(1), 3) << "the result carries the counts of what was mixed";
    EXPECT_EQ(Held(mixer.slot1), "coffee:ready");
    EXPECT_EQ(mixer.slot1->processCount, 4);
    EXPECT_FALSE(mixer.processFinished);
    EXPECT_FALSE(mixer.HasValidProcess());
}

TEST_F(MixerStationTest, AMixerWithStoragesTakesNothingWhileTheyAreFullAndFillsTheFirstFreeOne) {
    ItemStorageBehaviour& storage = Station<ItemStorageBehaviour>("cappuccinoStorage");
    MixerBehaviour& mixer = Frother(&storage);
    EXPECT_FALSE(storage.IsLocked()) << "its lock follows the mixer";
    storage.OccupyObject(*Make("cappuccino", "ready"));
    Hold(0, Make("coffee", "ready"));
    mixer.Use(std::nullopt);
    EXPECT_EQ(mixer.slot1, nullptr);
    EXPECT_EQ(TrayItem(0), "coffee:ready");

    storage.RemoveItem();
    Tray(0).ClearTray();
    FillWithCoffeeAndMilk(mixer);
    RunFor(3.1);
    ASSERT_NE(storage.Slot(), nullptr);
    EXPECT_EQ(Held(storage.Slot()), "cappuccino:ready");
    EXPECT_EQ(storage.Slot()->processCount, 3);
    EXPECT_FALSE(mixer.processFinished);
    EXPECT_EQ(mixer.slot1, nullptr);
    EXPECT_FALSE(mixer.HasValidProcess());
}

TEST_F(MixerStationTest, PausedOutsideATutorialTheMixStandsStillAndARefreshEmptiesTheMixer) {
    MixerBehaviour& mixer = Frother();
    FillWithCoffeeAndMilk(mixer);
    level->isPaused = true;
    RunFor(10);
    EXPECT_TRUE(mixer.IsProcessing());
    level->isPaused = false;
    RunFor(3.1);
    EXPECT_TRUE(mixer.processFinished);

    mixer.UpdateBehavious();
    EXPECT_FALSE(mixer.processFinished);
    EXPECT_FALSE(mixer.HasValidProcess());
    EXPECT_EQ(mixer.slot1, nullptr);
}

TEST_F(MixerStationTest, AFirstInputWhoseMixTheLevelDoesNotAllowIsRefused) {
    MixerBehaviour& mixer = Frother();
    AtLevel(0, 9);  // cappuccino opens in the second season
    Hold(0, Make("coffee", "ready"));
    mixer.Use(std::nullopt);
    EXPECT_EQ(mixer.slot1, nullptr);
    EXPECT_EQ(TrayItem(0), "coffee:ready");
}

}  // namespace
}  // namespace Brisolo::Gameplay::station_test
