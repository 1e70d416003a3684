#pragma once
// Pulls the live particles of its object's emitter onto an interface element (coins gathering into
// the wallet) over 31 frames, then clears and stops the emitter.
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Brisolo {

class MovingParticles : public engine::Component {
    ENGINE_COMPONENT(MovingParticles, engine::Component)
public:
    static constexpr int kPullFrames = 31;

    engine::Ref<engine::RectTransform> target;
    float offsetX = 0;  // authored; the pull does not use them
    float offsetY = 0;
    float delay = 1.5f;
    float MovementRatio = 1;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Gather();

private:
    engine::Routine Pull();
    // Where the target sits in the world, seen through the main camera.
    bool TargetPoint(engine::Vec2& world) const;
};

}  // namespace Brisolo
