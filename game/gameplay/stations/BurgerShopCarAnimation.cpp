/*
 * Turns the state of the ovens into animator triggers. Update looks at the ovens afresh each frame
 * and fires a motor trigger only when the result changes, with two flags remembering which of the
 * two was sent last. The locked flag starts true and is not set again once cleared.
 */
#include "game/gameplay/stations/BurgerShopCarAnimation.h"

#include "engine/core/SceneObject.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(BurgerShopCarAnimation) {}

void BurgerShopCarAnimation::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("ovens", ovens);
}

void BurgerShopCarAnimation::Start() {
    animator.Reset(gameObject().GetComponent<engine::Animator>());
}

void BurgerShopCarAnimation::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void BurgerShopCarAnimation::Update() {
    isRunning = false;
    for (const auto& oven : ovens) {
        if (!oven) continue;
        if (oven->IsProcessing() || oven->IsOverProcessing()) {
            isRunning = true;
            break;
        }
        if (!oven->IsLocked()) {
            isLocked = false;  // for good
            break;
        }
    }
    if (isLocked) Trigger("locked");
    // Setting one flag clears the other, so a change of isRunning sends its trigger once and later
    // frames stay quiet.
    if (isRunning && !animRunningSeted) {
        Trigger("motor_using");
        animRunningSeted = true;
        animIdleSeted = false;
    } else if (!isRunning && !animIdleSeted) {
        Trigger("motor_idle");
        animIdleSeted = true;
        animRunningSeted = false;
    }
}

}  // namespace Brisolo::Gameplay
