/*
 * Gather starts the emitter if it is idle and launches Pull, which waits out the delay and then
 * moves the live particles part of the way to the target each frame. TargetPoint is asked again
 * every frame, so a moving target or camera is followed.
 */
#include "game/frame/widgets/effects/MovingParticles.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(MovingParticles) {
    type.Method("Gather", &MovingParticles::Gather);
}

void MovingParticles::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("target", target);
    visitor.Field("offsetX", offsetX);
    visitor.Field("offsetY", offsetY);
    visitor.Field("delay", delay);
    visitor.Field("MovementRatio", MovementRatio);
}

void MovingParticles::Gather() {
    auto* emitter = gameObject().GetComponent<engine::ParticleEmitter>();
    if (!emitter) return;
    if (!emitter->IsPlaying()) emitter->Play();
    StartRoutine(Pull());
}

bool MovingParticles::TargetPoint(engine::Vec2& world) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera) return false;
    const engine::Rect screen = target->ScreenRect();
    world = camera->ScreenToWorld({screen.x + screen.width / 2, screen.y + screen.height / 2});
    return true;
}

engine::Routine MovingParticles::Pull() {
    co_await engine::Seconds(delay);
    for (int frame = 0; frame < kPullFrames; ++frame) {
        auto* emitter = gameObject().GetComponent<engine::ParticleEmitter>();
        engine::Vec2 goal;
        // Without an emitter, target or main camera the pull ends here, and the clearing after the
        // loop is skipped.
        if (!emitter || !TargetPoint(goal)) co_return;
        // The share of the remaining gap closed this frame: ratio 1 at 0.02 s gives 0.02. The
        // upper limit of 1 keeps a long frame from carrying particles past the goal.
        const float share = std::clamp(MovementRatio * engine::Time::DeltaTime(), 0.0f, 1.0f);
        for (engine::Particle& particle : emitter->Particles()) {
            // The goal is in world space, so each position is converted there and back.
            const engine::Vec2 from = emitter->ToWorld(particle.position);
            particle.position = emitter->FromWorld(from + (goal - from) * share);
        }
        co_await engine::NextFrame();
    }
    if (auto* emitter = gameObject().GetComponent<engine::ParticleEmitter>()) {
        emitter->Clear();
        emitter->Stop();
    }
}

}  // namespace Brisolo
