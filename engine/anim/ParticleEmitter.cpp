/*
 * Spawns, moves and draws short-lived particles. Each frame AdvanceFrame ages and moves the living
 * ones, removes the dead, then emits new ones from the rate and bursts of the current cycle, so a
 * new particle first moves on the next step. Particles are stored in the chosen simulation space,
 * and drawing and targeting convert through ToWorld and FromWorld. Awake adds the emitter to the
 * animation system and OnDestroy takes it out again.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ColorLerp.h"
#include "engine/anim/SpriteFrames.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Lower bound for a cycle, so that Emission still moves forward when duration is zero or negative.
constexpr float kMinDuration = 0.01f;
// Ages summed frame by frame in float land a hair short of a lifetime that whole frames reach.
constexpr float kAgeTolerance = 1e-5f;

// Simulate uses this same test to skip a particle and to erase it, so the two cannot disagree.
bool Dead(const Particle& p) {
    return p.age + kAgeTolerance >= p.lifetime;
}
// Bounds the work of one long step. At the shortest cycle, 0.01 s, 100 rounds cover 1 second, and
// time beyond that is dropped.
constexpr int kMaxCyclesPerStep = 100;

Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

const EnumNames<SimulationSpace>& EnumNamesOf(SimulationSpace) {
    static const EnumNames<SimulationSpace> names{{SimulationSpace::Local, "Local"},
                                                  {SimulationSpace::World, "World"}};
    return names;
}

ENGINE_REGISTER_COMPONENT(ParticleEmitter) {
    type.Method("Play", &ParticleEmitter::Play);
    type.Method("Stop", &ParticleEmitter::Stop);
    type.Method("Clear", &ParticleEmitter::Clear);
    type.Method("Emit", &ParticleEmitter::Emit);
}

void ParticleEmitter::VisitFields(FieldVisitor& visitor) {
    Renderable::VisitFields(visitor);
    visitor.Field("duration", duration);
    visitor.Field("looping", looping);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("rateOverTime", rateOverTime);
    visitor.Field("bursts", bursts);
    visitor.Field("maxParticles", maxParticles);
    visitor.Field("startLifetime", startLifetime);
    visitor.Field("lifetimeVariation", lifetimeVariation);
    visitor.Field("startSpeed", startSpeed);
    visitor.Field("speedVariation", speedVariation);
    visitor.Field("direction", direction);
    visitor.Field("spread", spread);
    visitor.Field("shapeRadius", shapeRadius);
    visitor.Field("gravity", gravity);
    visitor.Field("startColor", startColor);
    visitor.Field("endColor", endColor);
    visitor.Field("startSize", startSize);
    visitor.Field("endSize", endSize);
    visitor.Field("sprite", sprite);
    visitor.Field("simulationSpace", simulationSpace);
    visitor.Field("unscaledTime", unscaledTime);
    visitor.Field("seed", seed);
    visitor.Field("target", target);
    visitor.Field("targetFrom", targetFrom);
}

void ParticleEmitter::Awake() {
    // A non-zero seed repeats the same random sequence on each run; 0 falls back to the instance
    // id.
    random_.Seed(seed != 0 ? static_cast<std::uint64_t>(seed) : InstanceId());
    AnimationSystem::Of(Engine::Current()).Add(*this, *this);
    if (playOnAwake) Play();
}

void ParticleEmitter::OnDestroy() {
    if (auto* system = Engine::Current().Service<AnimationSystem>()) system->Remove(*this);
}

// TargetInSpace prefers an object over a point, so the object must be reset for the point to
// count.
void ParticleEmitter::SetTargetPoint(Vec2 worldPoint) {
    target.Reset();
    targetPoint_ = worldPoint;
}

void ParticleEmitter::ClearTarget() {
    target.Reset();
    targetPoint_.reset();
}

void ParticleEmitter::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite_ = std::move(value);
    sprite = sprite_ ? sprite_->name : std::string();
    // Marks the address as already loaded, so DrawWorld keeps this sprite instead of fetching one.
    spriteLoaded_ = sprite;
}

// -------------------------------------------------------------------------------------- playback

void ParticleEmitter::Play() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    cycleStart_ = true;
}

// Living particles carry on until they die; Clear is what removes them at once.
void ParticleEmitter::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

// Limited by the room left: with maxParticles 100 and 95 alive, a count of 10 spawns 5. A negative
// count spawns none.
void ParticleEmitter::Emit(int count) {
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    for (int i = std::min(count, room); i > 0; --i) Spawn();
}

void ParticleEmitter::Spawn() {
    Particle particle;
    // Variation only shortens: a lifetime of 2 with variation 0.5 and a draw of 0.6 gives 2 * (1 -
    // 0.3) = 1.4. The order of random draws in this method is part of what a seed reproduces, so
    // reordering them changes seeded effects.
    particle.lifetime = startLifetime * (1 - std::clamp(lifetimeVariation, 0.0f, 1.0f) * random_.Value());
    const float speed = startSpeed * (1 - std::clamp(speedVariation, 0.0f, 1.0f) * random_.Value());
    const float angle = direction + random_.Range(-spread / 2, spread / 2);
    Vec2 heading = Rotate({1, 0}, angle);
    Vec2 start{0, 0};
    if (shapeRadius > 0) {
        // Uniform over the disc's area.
        const float r = shapeRadius * std::sqrt(random_.Value());
        start = Rotate({r, 0}, random_.Range(0.0f, 360.0f));
    }
    // Converted once at birth, so world particles stay behind when the object moves. The heading
    // is only rotated, which keeps the object's scale out of the speed.
    if (simulationSpace == SimulationSpace::World) {
        const Affine2D toWorld = gameObject().LocalToWorld();
        start = toWorld.Apply(start);
        heading = Rotate(heading, std::atan2(toWorld.b, toWorld.a) * 180.0f / std::numbers::pi_v<float>);
    }
    particle.position = start;
    particle.velocity = heading * speed;
    particle.color = startColor;
    particle.size = startSize;
    particles_.push_back(particle);
}

// ------------------------------------------------------------------------------------ simulation

void ParticleEmitter::AdvanceFrame() {
    Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleEmitter::Simulate(float seconds) {
    const float dt = std::max(0.0f, seconds);
    Vec2 goal;
    const bool flying = TargetInSpace(goal);
    for (Particle& p : particles_) {
        p.age += dt;
        if (Dead(p)) continue;
        // Age has already advanced, so dt is added back. With lifetime 1, age going from 0.8 to
        // 0.9 and dt 0.1, 0.2 remains and the particle covers half the gap to the goal.
        const float remaining = p.lifetime - p.age + dt;  // life left at the start of this step
        if (flying && p.age >= targetFrom * p.lifetime) {
            // Straight to the goal, arriving as the particle dies.
            p.position = p.position + (goal - p.position) * std::min(1.0f, dt / remaining);
        } else {
            p.velocity = p.velocity + gravity * dt;
            p.position = p.position + p.velocity * dt;
        }
        const float t = p.NormalizedAge();
        p.color = LerpColor(startColor, endColor, t);
        p.size = Lerp(startSize, endSize, t);
    }
    // Comes before emission so that the freed places count as room under maxParticles.
    std::erase_if(particles_, Dead);

    if (emitting_) Emission(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::Emission(double seconds) {
    const double cycle = std::max(duration, kMinDuration);
    double left = seconds;
    for (int i = 0; i < kMaxCyclesPerStep; ++i) {
        const double end = std::min(time_ + left, cycle);
        // Bursts fire when later than `from` and no later than `end`, so none repeats across
        // frames. Starting a cycle at -1 lets a burst at time 0 fire.
        EmitBursts(cycleStart_ ? -1.0 : time_, end);
        cycleStart_ = false;
        rateCarry_ += std::max(0.0f, rateOverTime) * (end - time_);
        // The tolerance keeps frame deltas summed in floating point from owing a particle a frame late.
        const double whole = std::floor(rateCarry_ + 1e-9);
        // The fraction carries over: at rate 10 and steps of 0.0625 s the carry goes 0.625, then
        // 1.25, which emits one and keeps 0.25.
        rateCarry_ -= whole;
        // Capped while still a double, so a huge rate cannot overflow the conversion to int.
        Emit(static_cast<int>(std::min<double>(whole, maxParticles)));
        left -= end - time_;
        time_ = end;
        if (time_ < cycle) return;
        if (!looping) {
            emitting_ = false;
            return;
        }
        time_ = 0;
        cycleStart_ = true;
        if (left <= 0) return;
    }
}

void ParticleEmitter::EmitBursts(double from, double to) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) Emit(burst.count);
    }
}

bool ParticleEmitter::TargetInSpace(Vec2& out) const {
    Vec2 world;
    if (SceneObject* object = target.Get()) {
        world = object->WorldPosition();
    } else if (targetPoint_) {
        world = *targetPoint_;
    } else {
        return false;
    }
    out = FromWorld(world);
    return true;
}

// Local particles are placed by the object's current transform, so they follow it as it moves.
Vec2 ParticleEmitter::ToWorld(Vec2 point) const {
    return simulationSpace == SimulationSpace::World ? point : gameObject().LocalToWorld().Apply(point);
}

Vec2 ParticleEmitter::FromWorld(Vec2 point) const {
    return simulationSpace == SimulationSpace::World ? point
                                                     : gameObject().LocalToWorld().Inverse().Apply(point);
}

// --------------------------------------------------------------------------------------- drawing

void ParticleEmitter::DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) {
    if (particles_.empty()) return;
    if (spriteLoaded_ != sprite) {
        // Keep the last sprite showing until the new address has loaded.
        if (auto loaded = SpriteFrames::Get(Engine::Current(), sprite)) {
            sprite_ = std::move(loaded);
            spriteLoaded_ = sprite;
        } else if (sprite.empty()) {
            sprite_.reset();
            spriteLoaded_.clear();
        }
    }
    const float aspect = sprite_ ? sprite_->Aspect() : 1.0f;
    for (const Particle& p : particles_) {
        const Vec2 at = ToWorld(p.position);
        // Drawing rectangles run y down; the mirror keeps sprites upright in the y-up world.
        const Affine2D place = worldToTarget * Affine2D{1, 0, 0, -1, at.x, at.y};
        // Size is the height and the width follows the sprite: size 3 at aspect 2 draws 6 by 3,
        // centred on the particle. Without a sprite it is a plain square.
        const float height = p.size;
        const float width = p.size * aspect;
        const Rect dest{-width / 2, -height / 2, width, height};
        if (sprite_) {
            renderer.DrawSprite(*sprite_, dest, place, p.color);
        } else {
            renderer.FillRect(dest, p.color, place);
        }
    }
}

}  // namespace engine
