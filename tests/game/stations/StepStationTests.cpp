// The stations no shipped restaurant places yet, each in a small scene of its own: the two-step
// station, the station that changes an item into a storage row, and the station that produces its
// own ingredient on a tap.
#include "game/gameplay/stations/ChangeItemProcessableBehaviour.h"
#include "game/gameplay/stations/ItemStorageBehaviour.h"
#include "game/gameplay/stations/MultiStepBehaviour.h"
#include "game/gameplay/stations/TapToProduceBehaviour.h"
#include "tests/game/stations/StationKitchen.h"

namespace Brisolo::Gameplay::station_test {
namespace {

using Models::ProcessRequirementsModel;

// The step id goes into both the rule and its result, so the two cannot disagree.
ProcessRequirementsModel Rule(const char* id, const char* status, const char* step, const char* resultId,
                              const char* resultStatus) {
    ProcessRequirementsModel rule;
    rule.ingredientId = id;
    rule.ingredientStatus = status;
    rule.processId = step;
    rule.processResult = {resultId, resultStatus, step};
    return rule;
}

class StepStationTest : public StationKitchen {
protected:
    // A station type of its own, governed by the cutting board's upgrade (2 s at level 1).
    void AddStationType(const char* type, const char* keyword, const char* process,
                        const char* ingredient = "0", const char* status = "0") {
        // Callers pass "0" for what a kind does not use: the process for the whipper, the
        // ingredient and status for the other two.
        Models::StationsModel record;
        record.objectType = type;
        record.behavior = keyword;
        record.process = process;
        record.upgradable = "cuttingBoardUpgradable";
        record.ingredientId = ingredient;
        record.ingredientStatus = status;
        Content().stations.push_back(record);
        // Each call writes the same 2 s and two slots, so adding several types in one test changes
        // nothing; a test that wants other values must set them afterwards.
        UpgradeTo("cuttingBoardUpgradable", 1, 2, 0, 2);
    }
    void AddProcess(const char* name, std::vector<ProcessRequirementsModel> rules) {
        Models::ProcessModel process;
        process.process = name;
        process.processRequirements = std::move(rules);
        // SetUp has already worked out the level's allowed processes by now, so new rules have to
        // be added to that list by hand. The loop must also run before the move below, which
        // empties the process.
        for (const ProcessRequirementsModel& rule : process.processRequirements)
            level->allowedProcess.push_back({rule.ingredientId, rule.ingredientStatus, rule.processId});
        Content().process.push_back(std::move(process));
    }
    // With no stack places the storage holds a single item; otherwise it stacks, with one sprite
    // object per place.
    ItemStorageBehaviour& Storage(const std::string& name, int stackPlaces = 0) {
        ItemStorageBehaviour& storage = Station<ItemStorageBehaviour>(name);
        storage.receiveMultipleItens = stackPlaces > 0;
        for (int i = 0; i < stackPlaces; ++i) {
            engine::SceneObject& place = run->Engine().CreateObject("place", &storage.gameObject());
            storage.itensSpriteStacked.emplace_back(place.AddComponent<engine::SpriteRenderer>());
        }
        return storage;
    }

    // A cake is soaked first, then cream fills it; the soaked cake never leaves the station.
    MultiStepBehaviour& Layering() {
        // The second step needs two rules, one for the soaked cake and one for the cream. Both
        // name the step "fill" and the same result, a filled cake.
        AddProcess("layering", {Rule("cake", "whole", "soak", "cake", "soaked"),
                                Rule("cake", "soaked", "fill", "cake", "filled"),
                                Rule("cream", "ready", "fill", "cake", "filled")});
        AddStationType("layerStation", "multiStep", "layering");
        MultiStepBehaviour& station = Station<MultiStepBehaviour>("layerStation");
        run->Step();
        return station;
    }
    // Cakes are cut into a row of two storages.
    ChangeItemProcessableBehaviour& Slicer(ItemStorageBehaviour& first, ItemStorageBehaviour& second) {
        // "cutting" is a process the loaded content already has, so no rules are added here.
        AddStationType("cakeSlicer", "changeItem", "cutting");
        auto& slicer = Station<ChangeItemProcessableBehaviour>("cakeSlicer");
        // The row is linked before the frame on which the slicer starts.
        slicer.storagesSequences = {engine::Ref<ItemStorageBehaviour>(&first),
                                    engine::Ref<ItemStorageBehaviour>(&second)};
        run->Step();
        return slicer;
    }
    TapToProduceBehaviour& Whipper(int orderIndex = 1) {
        AddStationType("creamWhipper", "tapToProduce", "0", "cream", "ready");
        auto& whipper = Station<TapToProduceBehaviour>("creamWhipper", orderIndex);
        run->Step();
        return whipper;
    }
};

TEST_F(StepStationTest, AMultiStepStationHoldsItsIntermediateUntilTheSecondItemAndAddsThreeToTheCount) {
    MultiStepBehaviour& station = Layering();
    ASSERT_FALSE(station.IsLocked());
    Hold(0, Make("cream", "ready"));
    station.Use(std::nullopt);  // cream cannot start: its rule changes the ingredient
    EXPECT_EQ(TrayItem(0), "cream:ready");
    EXPECT_FALSE(station.IsProcessing());

    // The cake sits on the second tray, behind the refused cream, so the station has to look past
    // the first tray. Its count of 4 is the start of the sum checked at the end.
    Hold(1, Make("cake", "whole", 4));
    station.Use(std::nullopt);
    EXPECT_TRUE(Tray(1).IsEmpty());
    EXPECT_TRUE(station.IsProcessing());
    EXPECT_FALSE(station.processFinished);
    station.Use(std::nullopt);  // a tap while processing does nothing
    EXPECT_EQ(TrayItem(0), "cream:ready");
    RunFor(2.1);
    EXPECT_FALSE(station.IsProcessing());
    // Soaking is over, yet the slot still shows the item as it came in; its status does not tell
    // that the first step is done.
    EXPECT_EQ(station.Slot()->ingredientStatus, "whole");
    EXPECT_TRUE(bus.Probes().empty()) << "the first step announces nothing";

    // Without the cream in hand, the tap can show that the intermediate is neither handed out nor
    // processed further.
    Tray(0).ClearTray();
    station.Use(std::nullopt);  // empty hands: the intermediate stays
    EXPECT_TRUE(Tray(0).IsEmpty());
    EXPECT_TRUE(Tray(1).IsEmpty());
    Hold(0, Make("cake", "whole"));
    station.Use(std::nullopt);  // a second cake is no second step
    EXPECT_EQ(TrayItem(0), "cake:whole");
    EXPECT_FALSE(station.IsProcessing());

    // The refused cake is still on the first tray, so the cream is again found on the second.
    Hold(1, Make("cream", "ready"));
    station.Use(std::nullopt);
    EXPECT_TRUE(Tray(1).IsEmpty()) << "the added cream is used up";
    // The flag is already set by the tap that adds the cream, before the 2 s of filling have run,
    // so it does not mean that the result is ready.
    EXPECT_TRUE(station.processFinished);
    RunFor(2.1);
    ASSERT_EQ(bus.Probes().size(), 1u);
    EXPECT_EQ(bus.Probes()[0].objectId, "layerStation");

    // Removes the refused cake so that the result has an empty first tray to go to.
    Tray(0).ClearTray();
    station.Use(std::nullopt);
    EXPECT_EQ(TrayItem(0), "cake:filled");
    // 4 + 3 = 7 for the whole two-step run.
    EXPECT_EQ(Count(0), 7);
    EXPECT_FALSE(station.processFinished);
    EXPECT_FALSE(station.IsOccupedObject());
}

TEST_F(StepStationTest, ARefreshDuringTheSecondStepLeavesNothingToHandOut) {
    MultiStepBehaviour& station = Layering();
    Hold(0, Make("cake", "whole"));
    station.Use(std::nullopt);
    RunFor(2.1);
    Hold(0, Make("cream", "ready"));
    station.Use(std::nullopt);
    // The refresh comes after the cream was taken but before its 2 s are over. It drops the work
    // in hand and clears processFinished, so the next tap has nothing to give.
    station.UpdateBehavious();
    station.Use(std::nullopt);
    EXPECT_TRUE(Tray(0).IsEmpty());
    EXPECT_TRUE(Tray(1).IsEmpty());
    EXPECT_FALSE(station.processFinished);
}

TEST_F(StepStationTest, TheChangeItemTimerIsNotHeldByThePauseWhileTheOtherStationsWait) {
    ItemStorageBehaviour& first = Storage("slices1");
    ItemStorageBehaviour& second = Storage("slices2");
    ChangeItemProcessableBehaviour& slicer = Slicer(first, second);
    MultiStepBehaviour& layering = Layering();
    TapToProduceBehaviour& whipper = Whipper();
    // The slicer takes this cake at once, which frees the first tray for the layering station's
    // cake two lines on.
    Hold(0, Make("cake", "whole", 2));
    slicer.Use(std::nullopt);
    Hold(0, Make("cake", "whole"));
    layering.Use(std::nullopt);
    whipper.Use(std::nullopt);
    // Paused only after all three stations have started, so the test is about running timers and
    // not about whether a tap is accepted.
    level->isPaused = true;
    RunFor(2.1);
    ASSERT_NE(first.Slot(), nullptr) << "the slicer finished while paused";
    EXPECT_EQ(first.Slot()->ingredientStatus, "cut");
    // One cut adds one: 2 + 1 = 3.
    EXPECT_EQ(first.Slot()->processCount, 3);
    EXPECT_FALSE(slicer.HasValidProcess());
    EXPECT_TRUE(layering.IsProcessing());
    EXPECT_TRUE(whipper.IsProcessing());
    ASSERT_EQ(bus.Probes().size(), 1u);
    EXPECT_EQ(bus.Probes()[0].objectId, "cakeSlicer");

    // The level is still paused: the slicer also accepts a new item and finishes it in that state.
    // The first storage is occupied, so this slice goes to the second.
    Hold(0, Make("cake", "whole"));
    slicer.Use(std::nullopt);
    RunFor(2.1);
    ASSERT_NE(second.Slot(), nullptr);

    Hold(0, Make("cake", "whole"));
    slicer.Use(std::nullopt);  // both storages hold a slice: the slicer takes nothing
    EXPECT_EQ(TrayItem(0), "cake:whole");
    EXPECT_FALSE(slicer.HasValidProcess());
}

TEST_F(StepStationTest, ATapProducesTheStationsIngredientWhichWaitsForAnEmptyTray) {
    TapToProduceBehaviour& whipper = Whipper();
    ItemStorageBehaviour& stack = Storage("creamStack", 3);
    whipper.multiItemStorageBehaviour.Reset(&stack);
    // The storage was created after the whipper had started and needs a frame of its own to start.
    run->Step();
    Hold(0, Make("cake", "whole"));
    whipper.Use(std::nullopt);
    EXPECT_TRUE(whipper.IsProcessing());
    EXPECT_EQ(TrayItem(0), "cake:whole") << "it takes nothing from the cook";
    // The second tap falls half way through the 2 s. Had it restarted the timer, only 1.1 s would
    // have passed at the check below and the whipper would still be producing.
    RunFor(1);
    whipper.Use(std::nullopt);  // a tap while producing does nothing
    RunFor(1.1);
    EXPECT_FALSE(whipper.IsProcessing());
    ASSERT_TRUE(whipper.HasValidProcess());
    EXPECT_EQ(whipper.Slot()->processCount, 0);
    // The storage has three places but the upgrade unlocks two, so two copies are made.
    EXPECT_EQ(stack.itensStacked.size(), 2u) << "copies fill the storage's unlocked places";

    // The cake still fills the first tray, so with the donut both trays are taken.
    Hold(1, Make("donut", "ready"));
    whipper.Use(std::nullopt);  // no empty tray: the cream stays
    EXPECT_TRUE(whipper.HasValidProcess());
    Tray(1).ClearTray();
    whipper.Use(std::nullopt);
    EXPECT_EQ(TrayItem(1), "cream:ready");
    // Neither producing nor handing out raises the count, unlike a processed item's run.
    EXPECT_EQ(Count(1), 0);
    EXPECT_FALSE(whipper.HasValidProcess());
    // The cook got the whipper's own cream; the copies in the storage are untouched.
    EXPECT_EQ(stack.itensStacked.size(), 2u);
}

TEST_F(StepStationTest, ATapToProduceStationOpensByItsTypeOrByItsSlots) {
    TapToProduceBehaviour& whipper = Whipper(5);  // two slots at this upgrade level
    EXPECT_FALSE(whipper.IsLocked()) << "the cutting board's key is open, whatever the order index";
    // Takes away the opening by type. The refresh then leaves only the slots, and order index 5 is
    // above two, so the whipper locks.
    level->stationsUnlocked.clear();
    whipper.UpdateBehavious();
    EXPECT_TRUE(whipper.IsLocked());
    // The unlocked list is still empty, so only the slot rule can open this one: order index 2 is
    // within the two slots.
    TapToProduceBehaviour& second = Station<TapToProduceBehaviour>("creamWhipper", 2);
    run->Step();
    EXPECT_FALSE(second.IsLocked()) << "the slots reach its order index";
}

}  // namespace
}  // namespace Brisolo::Gameplay::station_test
