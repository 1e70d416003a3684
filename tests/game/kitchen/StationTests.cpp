/*
 * Drives an oven in a small running kitchen and checks what its taps, marks, locks and dial do.
 * Input arrives as pointer taps, published game events or direct calls on the behaviour, and
 * results are read from the mark queue, the cook's queue and the events recorded on the bus. That
 * record is cumulative, so the counts cover everything since the test began. Time moves only when
 * a test steps the run.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/gameplay/stations/CronometerBehaviour.h"
#include "game/gameplay/stations/InteractionMark.h"
#include "game/gameplay/stations/NotificationHandler.h"
#include "game/gameplay/stations/ObjectBehaviour.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "tests/game/kitchen/KitchenTestWorld.h"
#include "tests/game/kitchen/TutorialStepFixture.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

// The smallest station behaviour: it counts its uses and locks by the type-and-slots rule.
class CountingBehaviour : public ObjectBehaviour {
public:
    void OnStart() override {
        ++starts;
        // Locking is decided on each start, so a refresh that starts the behaviour again also
        // picks up new unlocks.
        SetLockedState();
    }
    void SetLockedState() override { ApplyLockRule(StationLockRule::TypeAndSlots, LockInputs()); }
    void RemoveItem() override {}
    void Use(const Models::Text& ingredientId) override {
        ObjectBehaviour::Use(ingredientId);
        ++uses;
    }
    int starts = 0;
    int uses = 0;
};

class StationTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // before the corridor is placed.
        if (HasFatalFailure()) return;
        PlaceRunningCorridor();
    }
    InteractionMark* Mark(std::size_t i) const { return marks->interactionMarkQueue.at(i).Get(); }
    void Publish(NotificationEventsValue value, std::any payload) {
        Managers::NotificationManager::GetInstance()->Notify(NotificationEvents::GameEvents, value, payload);
    }
};

TEST_F(StationTest, ARedMarkGoesAfterHalfASecondAndTheLevelEndHidesEveryMark) {
    // A refused interaction gives the red mark and the oven tap below gives the check mark, so
    // they sit at 0 and 1 in the queue.
    Publish(NotificationEventsValue::InteractableClick, std::any(InteractionCheck{false, {3, 3, 0}, ""}));
    oven->OnPointerDown();
    run->Step();
    ASSERT_EQ(marks->interactionMarkQueue.size(), 2u);
    // Here IsEnable() is true when the mark is free for use, so false means it is on show.
    EXPECT_FALSE(Mark(0)->IsEnable());
    EXPECT_EQ(Mark(0)->spriteRenderer->SpriteAddress(), "atlases/ui[button_close]");
    EXPECT_FLOAT_EQ(Mark(0)->gameObject().WorldPosition().x, 3);
    EXPECT_EQ(Mark(1)->spriteRenderer->SpriteAddress(), "atlases/ui[check]");
    // Just past the half second after which a red mark goes.
    RunFor(0.55);
    EXPECT_TRUE(Mark(0)->IsEnable());
    EXPECT_FALSE(Mark(1)->IsEnable()) << "the oven's mark waits for the oven";

    Publish(NotificationEventsValue::GameOver, {});
    EXPECT_TRUE(Mark(1)->IsEnable());

    // A free mark is used again instead of a new copy.
    oven->OnPointerDown();
    // Both marks were free, so the new tap takes one of them and the count stays at 2.
    EXPECT_EQ(marks->interactionMarkQueue.size(), 2u);
}

TEST_F(StationTest, InATutorialOnlyTheStationTheStepNamesIsQueued) {
    auto* tutorial = LevelTutorial(run->Engine());
    tutorial->IsTutorialActive = true;
    PlayOnlyStep(*tutorial, TutorialProbe(EStepType::InteractObject, "oven", 2));
    // The level is not running and the oven is locked for both taps. Only the step's order index
    // changes between them, so it alone explains the different outcome.
    level->isGameInited = false;
    oven->interactionLocked = true;

    oven->OnPointerDown();
    EXPECT_TRUE(cook->interactableObjectsQueue.empty()) << "the order index differs";

    tutorial->activeTutorialRecipe->steps[0].orderID = 1;
    oven->OnPointerDown();
    EXPECT_EQ(cook->interactableObjectsQueue.size(), 1u) << "a locked station the step names is queued";
    bool probed = false;
    for (const auto& e : bus.events) {
        if (e.value != NotificationEventsValue::TutorialEvent) continue;
        // The event value is tested first because any_cast throws on a payload of another type.
        const auto& probe = std::any_cast<const TutorialStep&>(e.payload);
        probed = probe.tutorialStepType == EStepType::InteractObject && probe.Names("oven", 1);
    }
    EXPECT_TRUE(probed);
}

TEST_F(StationTest, TheBehaviourBindsItsUseAndRelocksAtEveryRefresh) {
    auto* behaviour = oven->gameObject().AddComponent<CountingBehaviour>();
    run->Step();
    EXPECT_EQ(behaviour->starts, 1);
    EXPECT_TRUE(behaviour->IsLocked()) << "nothing unlocked the oven's upgradable yet";
    EXPECT_TRUE(oven->interactionLocked);

    level->stationsUnlocked = {"ovenUpgradable"};
    level->ForceBehaviousUpdate();
    // The refresh starts the behaviour at once, without a frame, so starts goes from 1 to 2 here.
    EXPECT_EQ(behaviour->starts, 2);
    EXPECT_FALSE(behaviour->IsLocked());
    EXPECT_FALSE(oven->interactionLocked);

    oven->OnPointerDown();
    // The cook has to reach the oven first, so the use comes some time after the tap.
    ASSERT_TRUE(RunUntil([&] { return behaviour->uses == 1; }, 5));
    RunFor(0.25);
    EXPECT_EQ(bus.Executed(), std::vector<std::string>{"oven"});
}

TEST_F(StationTest, TheTutorialBurnDialStopsAtHalfAndSendsOneNotice) {
    auto* tutorial = LevelTutorial(run->Engine());
    engine::SceneObject& dial = run->Engine().CreateObject("Dial", &oven->gameObject());
    auto* cronometer = dial.AddComponent<CronometerBehaviour>();
    cronometer->redFiller.Reset(dial.AddComponent<engine::Image>());
    cronometer->greenFiller.Reset(run->Engine().CreateObject("Green", &dial).AddComponent<engine::Image>());
    auto* behaviour = oven->gameObject().AddComponent<CountingBehaviour>();
    run->Step();
    tutorial->IsTutorialActive = true;
    // The step names another station, yet the burn notice is still expected; only the finish
    // notice depends on the name.
    PlayOnlyStep(*tutorial, TutorialProbe(EStepType::WaitForInteractionFinish, "cuttingBoard", 1));

    auto probes = [&](EStepType type) {
        int count = 0;
        for (const auto& e : bus.events) {
            if (e.value == NotificationEventsValue::TutorialEvent)
                count += std::any_cast<const TutorialStep&>(e.payload).tutorialStepType == type;
        }
        return count;
    };
    // The fill is the share of time gone: 1 - 8/10 = 0.2.
    behaviour->UpdateCronometer(true, 8, 10);
    EXPECT_FLOAT_EQ(cronometer->RedFill(), 0.2f);
    // At 5 of 10 the dial reaches half and sends its notice. The fill stays at 0.2 instead of
    // moving to 0.5, and the call with 1 left sends nothing more.
    behaviour->UpdateCronometer(true, 5, 10);
    behaviour->UpdateCronometer(true, 1, 10);
    EXPECT_FLOAT_EQ(cronometer->RedFill(), 0.2f) << "frozen from the notice on";
    EXPECT_EQ(probes(EStepType::WaitOverProcess), 1);

    // The finish notice: the step names another station, so none now and none later this run.
    behaviour->UpdateCronometer(false, 0.5f, 10);
    PlayOnlyStep(*tutorial, TutorialProbe(EStepType::WaitForInteractionFinish, "oven", 1));
    // The step now names the oven, but this run's one chance has passed. The green dial still
    // moves: 1 - 0.2/10 = 0.98.
    behaviour->UpdateCronometer(false, 0.2f, 10);
    EXPECT_EQ(probes(EStepType::WaitForInteractionFinish), 0);
    EXPECT_FLOAT_EQ(cronometer->GreenFill(), 0.98f);

    level->ForceBehaviousUpdate();  // the refresh starts a new run
    behaviour->UpdateCronometer(false, 0.2f, 10);
    EXPECT_EQ(probes(EStepType::WaitForInteractionFinish), 1);
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
