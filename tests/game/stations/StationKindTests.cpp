// The timed station kinds that differ only by their sounds keep their base's rules, and the
// sequence station fills its row of storages in order.
#include "game/gameplay/stations/ItemStorageBehaviour.h"
#include "game/gameplay/stations/TimedStationKinds.h"
#include "tests/game/stations/StationKitchen.h"

namespace Brisolo::Gameplay::station_test {
namespace {

// Add maps each value to a station class; a new kind needs an enumerator here, a case in Add and a
// row in the Kinds list below.
enum class Kind { Oven, HotPlate, CuttingBoard, Filler, Roll };

struct KindCase {
    // Shown in failure messages and, with its spaces removed, used as the test's suffix, so it
    // must stay unique without them.
    const char* name;
    Kind kind;
    // Whether a result left waiting on the station burns; this one flag decides the flag, level
    // and tray checks at the end of the run.
    bool burns;
};

class StationKindTest : public StationKitchen, public ::testing::WithParamInterface<KindCase> {
protected:
    // Every kind is placed under the type "oven", so all five read the same upgrade times and
    // baking rules and any difference comes from the class alone.
    OverProcessableBehaviour& Add(Kind kind) {
        switch (kind) {
            case Kind::Oven:
                return Station<OvenBehaviour>("oven");
            case Kind::HotPlate:
                return Station<HotPlateBehaviour>("oven");
            case Kind::CuttingBoard:
                return Station<CuttingBoardBehaviour>("oven");
            case Kind::Filler:
                return Station<FillerBehaviour>("oven");
            case Kind::Roll:
                // Leaves the switch for the return below, which gives the function a value on
                // every path.
                break;
        }
        return Station<RollBehaviour>("oven");
    }
};

// Every kind, laid out as CoffeeShop's oven: baking in 5 s, burning 8 s later where the kind burns.
TEST_P(StationKindTest, AKindBakesOnTheOvensTimesAndBurnsOnlyWhereItsBaseDoes) {
    // Set before the station's first frame, so it starts with these times.
    UpgradeTo("ovenUpgradable", 1, 5, 8, 2);
    OverProcessableBehaviour& station = Add(GetParam().kind);
    run->Step();
    Hold(0, Make("croissant", "raw"));
    station.Use(std::nullopt);
    ASSERT_TRUE(station.IsProcessing()) << GetParam().name;
    RunFor(5.1);
    EXPECT_FALSE(station.IsProcessing());
    ASSERT_TRUE(station.HasValidProcess()) << "the result waits on the station";
    // 5.1 + 8.2 = 13.3 s since the tap, past the 5 + 8 = 13 s at which a burning kind spoils its
    // result.
    RunFor(8.2);
    EXPECT_EQ(station.isItemOverProcessed, GetParam().burns) << GetParam().name;
    EXPECT_EQ(level->PlayerBurnFood(), GetParam().burns);
    station.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), GetParam().burns ? "croissant:cooked:burnt" : "croissant:cooked");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StationKindTest,
                         ::testing::Values(KindCase{"oven", Kind::Oven, true},
                                           KindCase{"hot plate", Kind::HotPlate, true},
                                           KindCase{"cutting board", Kind::CuttingBoard, false},
                                           KindCase{"filler", Kind::Filler, false},
                                           KindCase{"roll", Kind::Roll, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest does not accept spaces in a parameter name: "hot plate"
                             // becomes "hotplate".
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(StationKitchen, ASequenceStationFillsItsStoragesInOrderAndWaitsWhileTheyAreFull) {
    UpgradeTo("cuttingBoardUpgradable", 1, 2, 0, 2);
    ItemStorageBehaviour& first = Station<ItemStorageBehaviour>("slices", 1);
    ItemStorageBehaviour& second = Station<ItemStorageBehaviour>("slices", 2);
    // Order index 3 is above the two unlocked slots, so a lock that counted slots would keep this
    // station shut.
    MixerStationBehaviour& station = Station<MixerStationBehaviour>("cuttingBoard", 3);
    // The order of this list is the order of filling.
    station.storagesSequences = {engine::Ref<ItemStorageBehaviour>(&first),
                                 engine::Ref<ItemStorageBehaviour>(&second)};
    run->Step();
    EXPECT_FALSE(station.IsLocked()) << "opened by its type alone, whatever its order index";
    for (ItemStorageBehaviour* storage : {&first, &second}) {
        // The cake comes with a count of 1 and the run adds one, hence the 2 checked in the
        // storage.
        Hold(0, Make("cake", "whole", 1));
        station.Use(std::nullopt);
        EXPECT_TRUE(Tray(0).IsEmpty());
        RunFor(2.1);
        ASSERT_NE(storage->Slot(), nullptr);
        EXPECT_EQ(storage->Slot()->ingredientStatus, "cut");
        EXPECT_EQ(storage->Slot()->processCount, 2);
        // The finished slice has moved to the storage, which frees the station for the next cake.
        EXPECT_FALSE(station.HasValidProcess());
    }
    Hold(0, Make("cake", "whole"));
    station.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "cake:whole") << "both storages hold a slice";
}

}  // namespace
}  // namespace Brisolo::Gameplay::station_test
