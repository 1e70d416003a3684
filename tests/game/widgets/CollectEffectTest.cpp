/*
 * Tests several small helpers by stepping an engine at sixty frames a second: an emitter that
 * flies currency icons to a target, a lookup of currency image names, a routine that waits for an
 * async operation, and a component that shows an object after a delay. The emitter tests share a
 * fixture with a target and two sprites, and follow the icons from Init through Play to Clear or
 * to the natural end of the burst. The remaining tests build what they need themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/frame/effects/CollectFXParticlesData.h"
#include "game/frame/tasks/EnableAfterTime.h"
#include "game/frame/tasks/TaskExtensions.h"
#include "game/frame/widgets/CurrencyImagePathConfig.h"
#include "game/frame/widgets/KParticleEmission.h"

namespace Brisolo {
namespace {

class EmitterTest : public ::testing::Test {
protected:
    EmitterTest() {
        engine::Log::SetConsoleEnabled(false);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::TweenSystem::Install(engine);
        target = &engine.CreateObject("Wallet");
        target->SetWorldPosition({300, 200});
        engine::SceneObject& object = engine.CreateObject("Emitter");
        // Kept inactive until the sprites are set, so the emitter first becomes active with its
        // list filled.
        object.SetActive(false);
        emitter = object.AddComponent<KParticleEmission>();
        emitter->sprites = {"icons[coin]", "icons[gem]"};
        object.SetActive(true);
    }
    ~EmitterTest() override {
        // The listener captures this fixture, so it must not outlive it.
        engine::Log::RemoveListener(listener);
        engine::Log::SetConsoleEnabled(true);
    }
    void Seconds(double seconds) {
        // Rounded to whole frames: 0.4 s is 24 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step(1.0 / 60);
    }

    engine::Engine engine;
    engine::SceneObject* target = nullptr;
    KParticleEmission* emitter = nullptr;
    std::vector<std::string> errors;
    std::uint64_t listener = 0;
};

TEST_F(EmitterTest, ARequestsRateIsItsIconCountUpToEleven) {
    const struct {
        float rate;
        std::size_t icons;
    } cases[] = {{5, 5}, {20, 11}, {7.5f, 7}, {11, 11}};
    // The cast to int cuts a fraction off, so 7.5 makes 7 icons, while 20 is held at the limit of
    // 11.
    for (const auto& c : cases) {
        UI::CollectFXParticlesData request(UI::CCollectFXType::SoftCurrency);
        // A row with the default rate leaves the request untouched, and so checks the rate it is
        // created with.
        if (c.rate != UI::CollectFXParticlesData::kDefaultRate) request.SetRate(c.rate);
        // Removes the icons of the row before, which would otherwise be counted again.
        emitter->Clear();
        emitter->Init(static_cast<int>(request.rate()), target);
        EXPECT_EQ(emitter->kParticles.size(), c.icons) << c.rate;
        EXPECT_EQ(emitter->gameObject().Children().size(), c.icons) << c.rate;
    }
}

TEST_F(EmitterTest, IconsStartInvisibleWithTheSpriteOfTheirKind) {
    emitter->type = particleType::Diamonds;
    emitter->Init(3, target);
    ASSERT_EQ(emitter->kParticles.size(), 3u);
    for (const auto& icon : emitter->kParticles) {
        // The object is named after the bracketed part of the sprite address: icons[gem] gives
        // Particle(gem).
        EXPECT_EQ(icon->gameObject().Name(), "Particle(gem)");
        EXPECT_EQ(icon->color.a, 0.0f);
        EXPECT_EQ(icon->SpriteAddress(), "icons[gem]");
    }
    emitter->Clear();
    emitter->type = particleType::Energy;  // no fourth sprite: the first one
    emitter->Init(1, target);
    EXPECT_EQ(emitter->kParticles.front()->gameObject().Name(), "Particle(coin)");
}

TEST_F(EmitterTest, WithoutSpritesNothingIsMade) {
    emitter->sprites.clear();
    emitter->Init(5, target);
    EXPECT_TRUE(emitter->kParticles.empty());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Select a Sprite"), errors.end());
}

// Five icons with the default timing: burst, a pause, the flight to the wallet, a second's rest, fade-out.
TEST_F(EmitterTest, ABurstFliesEveryIconToTheTargetAndClearsUp) {
    emitter->Init(5, target);
    emitter->Play();
    // Play only arranges the burst; it starts with the next frame.
    EXPECT_FALSE(emitter->emitting);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(emitter->emitting);
    // With the single step above this makes 25 frames, about 0.42 s.
    Seconds(0.4);  // burst over: every icon is visible and away from the emitter
    for (const auto& icon : emitter->kParticles) {
        EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
        EXPECT_NE(icon->gameObject().WorldPosition(), (engine::Vec2{0, 0}));
    }
    // Now 85 frames, about 1.42 s. The icons sit on the target, still fully visible, because the
    // fade comes after the rest.
    Seconds(1.0);  // the flight has ended, the rest has not
    for (const auto& icon : emitter->kParticles) {
        EXPECT_NEAR(icon->gameObject().WorldPosition().x, 300, 0.01);
        EXPECT_NEAR(icon->gameObject().WorldPosition().y, 200, 0.01);
        EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
    }
    EXPECT_TRUE(emitter->emitting);
    // At 145 frames, about 2.42 s, the fade is over and the emitter has removed its icons by
    // itself.
    Seconds(1.0);
    EXPECT_FALSE(emitter->emitting);
    EXPECT_TRUE(emitter->kParticles.empty());
    EXPECT_TRUE(emitter->gameObject().Children().empty());
}

TEST_F(EmitterTest, ClearingCutsABurstShort) {
    emitter->Init(5, target);
    emitter->Play();
    Seconds(0.3);
    emitter->Clear();
    EXPECT_FALSE(emitter->emitting);
    emitter->Init(2, target);
    // 180 frames reach past the 2.42 s by which an uncut burst of five has cleared up, so a
    // leftover routine would show.
    Seconds(3);  // the cut burst must not clear the new icons at its old end
    EXPECT_EQ(emitter->kParticles.size(), 2u);
}

TEST(CurrencyImagePathConfigTest, TheFirstEntryOfACurrencyNamesItsImages) {
    CurrencyImagePathConfig config;
    config.paths = {{Currencies::ICON_HC, "gem_small", "gem_big"},
                    {Currencies::ICON_SC, "coin_small", "coin_big"},
                    {Currencies::ICON_SC, "other_small", "other_big"}};
    // Two entries carry this currency; the search stops at the first.
    EXPECT_EQ(config.GetSmallImageNameByCurrency(Currencies::ICON_SC), "coin_small");
    EXPECT_EQ(config.GetBigImageNameByCurrency(Currencies::ICON_HC), "gem_big");
    // A currency without an entry gives an empty optional, with no fallback to the similar
    // ICON_HC.
    EXPECT_EQ(config.GetSmallImageNameByCurrency(Currencies::ICON_HC_NO_OUTLINE), std::nullopt);
}

// Runs a routine that waits for an operation and writes down how it ended. An empty outcome means
// the routine hasn't got past the wait.
class Waiter : public engine::Component {
    ENGINE_COMPONENT(Waiter, engine::Component)
public:
    // The operation is taken by value, so the suspended routine holds its own share of it.
    engine::Routine WaitFor(engine::AsyncOperationPtr task) {
        try {
            // A failed operation is thrown out of this await as AsyncFailure, which carries the
            // message to the handler below.
            co_await TaskExtensions::AsIEnumerator(task);
            outcome = "done";
        } catch (const engine::AsyncFailure& failure) {
            outcome = failure.what();
        }
    }
    std::string outcome;
};
ENGINE_REGISTER_COMPONENT(Waiter) {}

TEST(TaskExtensionsTest, ARoutineGoesOnWhenTheTaskEndsAndHearsItsFailure) {
    engine::Engine engine;
    auto* waiter = engine.CreateObject("Waiter").AddComponent<Waiter>();
    for (const bool fail : {false, true}) {
        auto task = std::make_shared<engine::AsyncOperation>();
        // The same waiter serves both rounds, so the result of the first must not pass for the
        // second's.
        waiter->outcome.clear();
        waiter->StartRoutine(waiter->WaitFor(task));
        engine.Step(1.0 / 60);
        EXPECT_EQ(waiter->outcome, "");
        // The operation ends between two frames; the outcome is read after the next step, in which
        // the routine can resume.
        fail ? task->Fail("no table") : task->Succeed();
        engine.Step(1.0 / 60);
        EXPECT_EQ(waiter->outcome, fail ? "no table" : "done");
    }
}

TEST(EnableAfterTimeTest, TheObjectShowsOnceTheDelayHasPassed) {
    engine::Engine engine;
    engine::SceneObject& button = engine.CreateObject("Continue");
    button.SetActive(false);
    engine::SceneObject& holder = engine.CreateObject("Holder");
    holder.SetActive(false);
    auto* enable = holder.AddComponent<EnableAfterTime>();
    enable->enableAfterSeconds = 0.5f;
    enable->objectToEnable = &button;
    // Activated only after the delay and the object are set, so the wait begins with both in
    // place.
    holder.SetActive(true);
    // 24 frames are 0.4 s, short of the delay; the 12 further frames below bring it to 0.6 s. Both
    // checks keep clear of the exact limit at frame 30.
    for (int frame = 0; frame < 24; ++frame) engine.Step(1.0 / 60);
    EXPECT_FALSE(button.activeSelf());
    for (int frame = 0; frame < 12; ++frame) engine.Step(1.0 / 60);
    EXPECT_TRUE(button.activeSelf());
}

}  // namespace
}  // namespace Brisolo
