#pragma once
// The food car beside a group of ovens: a locked look until one of its ovens opens, then its motor
// runs while any of them is busy.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/gameplay/stations/OverProcessableBehaviour.h"

namespace Brisolo::Gameplay {

class BurgerShopCarAnimation : public engine::Component {
    ENGINE_COMPONENT(BurgerShopCarAnimation, engine::Component)
public:
    engine::Ref<engine::Animator> animator;  // taken at start
    bool isRunning = false;
    bool animRunningSeted = false;
    bool animIdleSeted = false;
    bool isLocked = true;
    std::vector<engine::Ref<OverProcessableBehaviour>> ovens;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

private:
    void Trigger(const char* name);
};

}  // namespace Brisolo::Gameplay
