#pragma once
// The pointing hand over a building that still has few stars: hidden until the building asks for it,
// then it plays its tap animation 10 s later and every `stoptime` seconds after.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Brisolo::UI {

class HandsAnimator : public engine::Component {
    ENGINE_COMPONENT(HandsAnimator, engine::Component)
public:
    static constexpr float kFirstDelay = 10;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float time = 0;
    float stoptime = 20;
    bool run = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    // Found and hidden as the object wakes, so a building that starts later finds it ready.
    void Awake() override;
    void Update() override;
    void RunAnimator();
};

}  // namespace Brisolo::UI
