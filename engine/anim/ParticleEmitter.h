#pragma once
// A particle system on a scene object: bursts and a rate over time within a (looping) duration,
// particles with a lifetime, start speed in a cone, gravity, colour and size over their life, a
// sprite, local or world simulation, and an optional target they fly to by the end of their life.
// Simulated by the animation system (headless too, so tests read the live particles) and drawn in
// the world pass.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Random.h"
#include "engine/render/Renderable.h"

namespace engine {

struct Sprite;

struct ParticleBurst {
    float time = 0;  // seconds into the duration
    int count = 0;
};
ENGINE_JSON_RECORD(ParticleBurst, time, count)

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    Color color;
    float size = 1;
    float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

enum class SimulationSpace { Local, World };
const EnumNames<SimulationSpace>& EnumNamesOf(SimulationSpace);

class ParticleEmitter final : public Renderable, public Animated {
    ENGINE_COMPONENT(ParticleEmitter, Renderable)
public:
    // ---- emission
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10;  // particles per second; may change while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // ---- each particle
    float startLifetime = 1;
    float lifetimeVariation = 0;  // 0..1: lifetimes are drawn from [startLifetime * (1 - v), startLifetime]
    float startSpeed = 5;
    float speedVariation = 0;  // likewise for speeds
    float direction = 90;      // degrees, counter-clockwise from +x: 90 is up
    float spread = 0;          // width of the cone of directions in degrees; 360 is every way
    float shapeRadius = 0;     // particles start anywhere in this circle
    Vec2 gravity{0, 0};        // units per second squared, in the simulation space
    Color startColor;
    Color endColor;
    float startSize = 1;  // world units
    float endSize = 1;
    std::string sprite;  // catalog address; without one the particles are filled squares
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool unscaledTime = false;
    int seed = 0;  // 0: a seed of the emitter's own
    // ---- flying to a target: from `targetFrom` (a fraction of its life) a particle heads for the
    // target and reaches it as it dies
    Ref<SceneObject> target;
    float targetFrom = 0;

    void SetTargetPoint(Vec2 worldPoint);
    void ClearTarget();
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    // Starts emitting from the start of the duration (nothing when already playing).
    void Play();
    // No more emission; live particles live out their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // From Play until Stop, or until a non-looping emitter has run its duration and its last
    // particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Emits now, playing or not.
    void Emit(int count);

    const std::vector<Particle>& Particles() const { return particles_; }
    // For effects that steer live particles themselves.
    std::vector<Particle>& Particles() { return particles_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    Vec2 ToWorld(Vec2 simulationPoint) const;
    Vec2 FromWorld(Vec2 worldPoint) const;
    // Seconds into the current cycle.
    float CycleTime() const { return static_cast<float>(time_); }

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;
    void AdvanceFrame() override;
    void DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) override;

    // One step of the simulation; the animation system calls it with the frame's delta.
    void Simulate(float seconds);

private:
    void Emission(double seconds);
    void EmitBursts(double from, double to);
    void Spawn();
    bool TargetInSpace(Vec2& out) const;

    std::vector<Particle> particles_;
    Random random_{1};
    std::shared_ptr<const Sprite> sprite_;
    std::string spriteLoaded_;  // the address sprite_ came from
    std::optional<Vec2> targetPoint_;
    double time_ = 0;
    double rateCarry_ = 0;  // fractions of particles owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool cycleStart_ = false;  // bursts at the cycle's first instant are still due
};

}  // namespace engine
