// What a player sees of a timed station: the shipped timer dial fills green while it cooks, turns
// red and shakes while the result waits to burn, and hides once the result is burnt or taken; the
// shipped plate shows the item on it.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/gameplay/stations/TimedStationKinds.h"
#include "tests/game/stations/StationKitchen.h"

namespace Brisolo::Gameplay::station_test {
namespace {

class StationDisplayTest : public StationKitchen {
protected:
    void SetUp() override {
        StationKitchen::SetUp();
        run->Engine()
            .CreateObject("AtlasSpriteLoader")
            .AddComponent<AtlasSpriteLoader>();  // as the scene has it
    }
    // An oven (5 s to cook, 8 s more to burn) carrying the dial and plate the kitchens ship.
    // With an animator controller, the oven carries its animator as the layout builder puts it.
    OvenBehaviour& Oven(const std::string& animatorController = "") {
        UpgradeTo("ovenUpgradable", 1, 5, 8, 2);
        engine::SceneObject& object = run->Engine().CreateObject("oven1");
        if (!animatorController.empty())
            object.AddComponent<engine::Animator>()->controller = animatorController;
        auto* station = object.AddComponent<InteractableObject>();
        station->interactibleObjectsType = "oven";
        station->orderIndex = 1;
        for (const char* prefab : {"prefabs/stations/Cronometer", "prefabs/stations/IngredientPlate"}) {
            engine::SceneObject* part = run->Place(prefab);
            EXPECT_NE(part, nullptr) << prefab;
            if (part) part->SetParent(&object);
        }
        OvenBehaviour& oven = *object.AddComponent<OvenBehaviour>();
        run->Step(2);
        return oven;
    }
    engine::SceneObject& Part(OvenBehaviour& oven, const std::string& path) {
        engine::SceneObject* part = oven.gameObject().FindPath(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? *part : oven.gameObject();
    }
    float DialScale(OvenBehaviour& oven) { return Part(oven, "Cronometer/Dial").transform.localScale.x; }
    float RedScale(OvenBehaviour& oven) { return Part(oven, "Cronometer/Dial/Burn").transform.localScale.x; }
    bool PlateShown(OvenBehaviour& oven) { return Part(oven, "IngredientPlate/Shown").activeSelf(); }
};

TEST_F(StationDisplayTest, TheDialFillsWhileCookingTurnsRedBeforeBurningAndHidesWhenBurnt) {
    OvenBehaviour& oven = Oven();
    ASSERT_NE(oven.cronometerBehaviour.Get(), nullptr);
    ASSERT_NE(oven.ingredientPlateImage.Get(), nullptr);
    EXPECT_EQ(DialScale(oven), 0.0f);  // an idle station shows no dial
    EXPECT_FALSE(PlateShown(oven));

    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    RunFor(2.5);
    EXPECT_GT(DialScale(oven), 0.0f);
    EXPECT_EQ(RedScale(oven), 0.0f);  // no red while it cooks
    EXPECT_NEAR(oven.cronometerBehaviour->GreenFill(), 0.5f, 0.02f);
    EXPECT_FALSE(PlateShown(oven));

    RunFor(2.6 + 4);  // ready at 5 s, then half way to burning
    EXPECT_GT(DialScale(oven), 0.0f);
    EXPECT_GT(RedScale(oven), 0.0f);
    EXPECT_NEAR(oven.cronometerBehaviour->RedFill(), 0.5f, 0.03f);
    EXPECT_TRUE(oven.cronometerBehaviour->fireEffect->IsPlaying());
    EXPECT_TRUE(PlateShown(oven));
    EXPECT_NE(oven.ingredientPlateImage->ingredientSprite->sprite, nullptr);

    RunFor(4.5);  // burnt at 13 s; the dial's exit has played out
    EXPECT_TRUE(oven.isItemOverProcessed);
    EXPECT_EQ(DialScale(oven), 0.0f);
    EXPECT_FALSE(oven.cronometerBehaviour->fireEffect->IsPlaying());
    EXPECT_TRUE(PlateShown(oven));  // with the burnt picture
}

TEST_F(StationDisplayTest, TakingTheResultEmptiesThePlateAndHidesTheDial) {
    OvenBehaviour& oven = Oven();
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    RunFor(6);
    ASSERT_TRUE(oven.IsOverProcessing());
    ASSERT_TRUE(PlateShown(oven));
    oven.Use(std::nullopt);  // onto the empty tray
    RunFor(0.5);
    EXPECT_FALSE(Tray(0).IsEmpty());
    EXPECT_FALSE(PlateShown(oven));
    EXPECT_EQ(DialScale(oven), 0.0f);
}

TEST_F(StationDisplayTest, AStationPlaysItsOwnAnimatorNotItsDials) {
    OvenBehaviour& oven = Oven("animators/stations/Processing");
    auto* own = oven.gameObject().GetComponent<engine::Animator>();
    ASSERT_EQ(oven.animator.Get(), own);
    ASSERT_NE(Part(oven, "Cronometer").GetComponentInChildren<engine::Animator>(true), nullptr);

    struct Phase {
        double seconds;
        const char* state;
    };
    Hold(0, Make("croissant", "raw"));
    oven.Use(std::nullopt);
    for (const Phase& phase : {Phase{2.5, "using"}, Phase{4, "ready_idle"}, Phase{7, "idle"}}) {
        RunFor(phase.seconds);  // cooking, waiting to burn, burnt
        EXPECT_TRUE(own->IsInState(phase.state)) << phase.state << ", in " << own->CurrentStateName();
    }
}

}  // namespace
}  // namespace Brisolo::Gameplay::station_test
