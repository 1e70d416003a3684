/*
 * Tests ParticleEmitter by stepping an engine at 1/60 s per frame and then reading the particle
 * count, the particles themselves and the playing flags. Most tests take a silenced emitter from
 * the fixture, turn on just the setting under test, and create particles either at once with Emit
 * or over time with Play. Because the frame time is fixed, lifetimes, rates and bursts turn into
 * frame counts, which are chosen just before or after the moment something should change.
 */
#include "engine/anim/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class ParticleEmitterTest : public ::testing::Test {
protected:
    // A quiet emitter: no rate, long-lived particles, not started.
    ParticleEmitter& Emitter() {
        auto* e = engine.CreateObject("Effect").AddComponent<ParticleEmitter>();
        // The component begins playing as soon as it is added, so it has to be stopped before a
        // test sets it up. With a rate of 0 and a life of 100 s, the count then changes only
        // through what the test adds. Each call creates another object, and earlier emitters
        // remain in the engine.
        e->Stop();
        e->rateOverTime = 0;
        e->startLifetime = 100;
        e->startSpeed = 0;
        return *e;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    Engine engine;
};

TEST_F(ParticleEmitterTest, BurstsFireAtTheirTimesInEveryCycle) {
    ParticleEmitter& e = Emitter();
    e.duration = 1;
    e.bursts = {{0, 5}, {0.5f, 3}};
    e.Play();
    struct Step {
        int frames;
        std::size_t expected;
    };
    // Frame 1 is the cycle's start; frames 30 and 60 are its half and its end.
    const std::vector<Step> steps = {{1, 5}, {28, 5}, {2, 8}, {28, 8}, {2, 13}, {30, 16}};
    for (const Step& s : steps) {
        Frames(s.frames);
        EXPECT_EQ(e.ParticleCount(), s.expected) << "at frame " << engine.GetTime().FrameCount();
    }
}

TEST_F(ParticleEmitterTest, NonLoopingEmitterStopsEmittingAndEndsWithItsLastParticle) {
    ParticleEmitter& e = Emitter();
    e.looping = false;
    e.duration = 0.5f;
    e.startLifetime = 1;
    e.bursts = {{0, 4}};
    e.Play();
    // Just past the 0.5 s duration emission is over, yet the emitter still counts as playing
    // because its particles, born at the start, live for 1 s.
    Frames(31);
    EXPECT_FALSE(e.IsEmitting());
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(e.ParticleCount(), 4u);
    Frames(28);  // 59 frames: just short of the particles' 1 s
    EXPECT_EQ(e.ParticleCount(), 4u);
    Frames(2);
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsPlaying());
}

TEST_F(ParticleEmitterTest, LifetimeVariationShortensLivesWithinItsRange) {
    ParticleEmitter& e = Emitter();
    e.startLifetime = 2;
    e.lifetimeVariation = 0.5f;
    e.Emit(200);
    float shortest = 2;
    for (const Particle& p : e.Particles()) {
        // The variation only shortens: with 0.5, a life of 2 s falls between 1 and 2. The check on
        // the shortest one makes sure that the lives really differ, as identical ones would pass
        // the range checks.
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_LE(p.lifetime, 2.0f);
        shortest = std::min(shortest, p.lifetime);
    }
    EXPECT_LT(shortest, 1.2f);
    Frames(60);
    // The lifetime field is the whole span, not what is left of it, so whatever survives 1 s must
    // have been given more than 1 s.
    for (const Particle& p : e.Particles()) EXPECT_GT(p.lifetime, 1.0f);
}

TEST_F(ParticleEmitterTest, RateOverTimeCanChangeWhilePlaying) {
    ParticleEmitter& e = Emitter();
    e.rateOverTime = 10;
    e.Play();
    Frames(60);
    EXPECT_EQ(e.ParticleCount(), 10u);
    // A new rate applies from here on without recounting the past: 10 in the first second plus 30
    // in the next make 40.
    e.rateOverTime = 30;
    Frames(60);
    EXPECT_EQ(e.ParticleCount(), 40u);
    e.rateOverTime = 0;
    Frames(60);
    EXPECT_EQ(e.ParticleCount(), 40u);
}

TEST_F(ParticleEmitterTest, StopEndsEmissionButNotTheParticlesAndClearRemovesThem) {
    ParticleEmitter& e = Emitter();
    e.rateOverTime = 60;
    e.Play();
    Frames(10);
    EXPECT_EQ(e.ParticleCount(), 10u);
    e.Stop();
    // An explicit Stop ends the playing state at once, even with ten particles still alive, unlike
    // a non-looping emitter that runs out by itself.
    EXPECT_FALSE(e.IsPlaying());
    Frames(10);
    EXPECT_EQ(e.ParticleCount(), 10u);
    e.Clear();
    EXPECT_EQ(e.ParticleCount(), 0u);
    e.Play();
    Frames(1);
    EXPECT_EQ(e.ParticleCount(), 1u);
}

TEST_F(ParticleEmitterTest, EmitRespectsTheParticleLimit) {
    ParticleEmitter& e = Emitter();
    e.maxParticles = 7;
    e.Emit(5);
    // Only 2 of these 5 fit under the limit of 7; the rest are dropped and do not push out older
    // particles or wait for room.
    e.Emit(5);
    EXPECT_EQ(e.ParticleCount(), 7u);
    EXPECT_TRUE(e.CallMethod("Clear"));
    EXPECT_TRUE(e.CallMethod("Emit", 2));
    EXPECT_EQ(e.ParticleCount(), 2u);
}

TEST_F(ParticleEmitterTest, PlayOnAwakeStartsTheEmitter) {
    auto* e = engine.CreateObject("Auto").AddComponent<ParticleEmitter>();
    EXPECT_TRUE(e->IsPlaying());
    e->rateOverTime = 60;
    Frames(30);
    EXPECT_EQ(e->ParticleCount(), 30u);
}

TEST_F(ParticleEmitterTest, ParticlesMoveAlongTheirDirectionUnderGravity) {
    struct Case {
        const char* name;
        float direction;
        float speed;
        Vec2 gravity;
        Vec2 expected;  // after 0.5 s
        float tolerance;
    };
    // Gravity integrates per frame: 0.5 * g * t^2 plus half a frame's worth.
    const float fall = 0.5f * -10 * 0.25f * (1 + 1.0f / 30);
    // Directions are in degrees, with 0 to the right and 90 up. The fall works out at -1.25 * (1 +
    // 1/30), about -1.29, because each frame adds gravity to the velocity before moving the
    // particle.
    const std::vector<Case> cases = {
        {"right", 0, 2, {0, 0}, {1, 0}, 1e-4f},
        {"up", 90, 4, {0, 0}, {0, 2}, 1e-4f},
        {"falling", 0, 0, {0, -10}, {0, fall}, 1e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleEmitter& e = Emitter();
        e.direction = c.direction;
        e.startSpeed = c.speed;
        e.gravity = c.gravity;
        e.Emit(1);
        Frames(30);
        ASSERT_EQ(e.ParticleCount(), 1u);
        EXPECT_NEAR(e.Particles()[0].position.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(e.Particles()[0].position.y, c.expected.y, c.tolerance);
    }
}

TEST_F(ParticleEmitterTest, SpreadAndShapeKeepParticlesInsideTheirCone) {
    ParticleEmitter& e = Emitter();
    e.direction = 90;
    e.spread = 60;
    e.startSpeed = 1;
    e.shapeRadius = 0.5f;
    // No frame is stepped afterwards, so the positions checked are the starting points within
    // shapeRadius. The spread of 60 is the full angle, 30 degrees to each side of the direction.
    e.Emit(300);
    for (const Particle& p : e.Particles()) {
        EXPECT_LE(p.position.Length(), 0.5f + 1e-5f);
        // Within 30 degrees of straight up.
        EXPECT_GE(p.velocity.y, std::cos(30 * 3.14159265f / 180) - 1e-4f);
    }
}

TEST_F(ParticleEmitterTest, LocalParticlesFollowTheEmitterAndWorldOnesStayBehind) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleEmitter& e = Emitter();
        e.simulationSpace = space;
        e.gameObject().transform.localPosition = {3, 0};
        e.Emit(1);
        // The move must come after Emit: a local particle is carried along to x = 10, while a
        // world one stays at 3, where it was born.
        e.gameObject().transform.localPosition = {10, 0};
        Frames(1);
        ASSERT_EQ(e.ParticleCount(), 1u);
        const Vec2 world = e.ToWorld(e.Particles()[0].position);
        EXPECT_NEAR(world.x, space == SimulationSpace::Local ? 10 : 3, 1e-5);
    }
}

TEST_F(ParticleEmitterTest, ColourAndSizeFollowTheParticlesLife) {
    ParticleEmitter& e = Emitter();
    e.startLifetime = 1;
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
    e.startSize = 2;
    e.endSize = 0;
    e.Emit(1);
    // Half of the 1 s life has passed, so each value is midway between its start and end: the size
    // goes from 2 towards 0 and stands at 1.
    Frames(30);
    const Particle& p = e.Particles()[0];
    EXPECT_NEAR(p.NormalizedAge(), 0.5f, 1e-4);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.size, 1.0f, 1e-4);
}

TEST_F(ParticleEmitterTest, ParticlesFlyToTheTargetAndReachItAsTheyDie) {
    SceneObject& wallet = engine.CreateObject("Wallet");
    wallet.transform.localPosition = {5, 5};
    ParticleEmitter& e = Emitter();
    e.gameObject().transform.localPosition = {1, 1};  // local space: the target is converted
    e.startLifetime = 1;
    e.startSpeed = 3;
    e.spread = 360;
    e.targetFrom = 0.5f;
    e.target = &wallet;
    e.Emit(10);
    // One frame short of the 1 s life, the last moment at which the particles can still be
    // inspected. At speed 3 in random directions they would be nearly 3 units from their start
    // without the pull.
    Frames(59);
    ASSERT_EQ(e.ParticleCount(), 10u);
    for (const Particle& p : e.Particles()) {
        const Vec2 world = e.ToWorld(p.position);
        EXPECT_LT((world - Vec2{5, 5}).Length(), 0.3f);
    }
    // The target may move; a point target works the same.
    e.Clear();
    // The point is in world coordinates and takes over from the object assigned to target above.
    e.SetTargetPoint({-4, 0});
    e.Emit(3);
    Frames(59);
    for (const Particle& p : e.Particles()) EXPECT_LT((e.ToWorld(p.position) - Vec2{-4, 0}).Length(), 0.3f);
}

TEST_F(ParticleEmitterTest, ScaledTimeFreezesParticlesUnlessTheyRunUnscaled) {
    ParticleEmitter& e = Emitter();
    e.startLifetime = 1;
    e.Emit(1);
    engine.GetTime().SetTimeScale(0);
    // Two seconds of frames, twice the particle's life, must not age it while the time scale is 0.
    Frames(120);
    EXPECT_EQ(e.ParticleCount(), 1u);
    e.unscaledTime = true;
    Frames(61);
    EXPECT_EQ(e.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, AnInactiveEmitterDoesNotSimulate) {
    ParticleEmitter& e = Emitter();
    e.startLifetime = 0.5f;
    e.Emit(2);
    e.gameObject().SetActive(false);
    // Twice the particles' life passes while the object is inactive. Both must still be there
    // afterwards, so neither switching off nor switching on clears them.
    Frames(60);
    e.gameObject().SetActive(true);
    EXPECT_EQ(e.ParticleCount(), 2u);
}

}  // namespace
}  // namespace engine
