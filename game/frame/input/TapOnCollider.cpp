/*
 * Polls the first touch of the current input, turns its screen position into a world point and
 * compares the collider found there with the one asked about.
 */
#include "game/frame/input/TapOnCollider.h"

#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"

namespace Brisolo {

bool FirstTouchEndedOn(const engine::BoxCollider2D* collider, engine::Ref<engine::Camera>& mainCamera) {
    const engine::Input* input = engine::Input::Current();
    if (!input || input->TouchCount() == 0) return false;
    const engine::Touch& touch = input->GetTouch(0);
    if (touch.phase != engine::TouchPhase::Ended) return false;
    if (!mainCamera) mainCamera.Reset(engine::Camera::Main());
    // Without the collider check, a point over nothing could compare equal to a missing collider.
    if (!mainCamera || !collider) return false;
    return engine::Physics2D::OverlapPoint(mainCamera->ScreenToWorld(touch.position)) == collider;
}

}  // namespace Brisolo
