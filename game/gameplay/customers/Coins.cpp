/*
 * Shows one of six coin heaps with its effect and, checking each frame, runs a stored action when
 * a touch ends on the collider.
 */
#include "game/gameplay/customers/Coins.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/frame/input/TapOnCollider.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(Coins) {}

void Coins::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("coinAngry", coins[0]);
    visitor.Field("coinNormal", coins[1]);
    visitor.Field("coinHappy", coins[2]);
    visitor.Field("coinRainAngry", coins[3]);
    visitor.Field("coinRainNormal", coins[4]);
    visitor.Field("coinRainHappy", coins[5]);
    visitor.Field("fx", fx);
}

void Coins::Start() {
    boxCollider.Reset(gameObject().GetComponent<engine::BoxCollider2D>());
    mainCamera.Reset(engine::Camera::Main());
}

void Coins::ShowCoin(CustomerState customerState, bool powerUpEnable) {
    if (fx) {
        fx->gameObject().SetActive(true);
        fx->Play();
    }
    for (auto& heap : coins)
        if (heap) heap->SetActive(false);
    if (customerState == CustomerState::None) return;
    // The mood's value has to be 0 to 2, in the order of the array. Coin rain adds three: value 1
    // picks heap 1, or heap 4 under coin rain.
    const int index = static_cast<int>(customerState) + (powerUpEnable ? 3 : 0);
    if (coins[index]) coins[index]->SetActive(true);
}

void Coins::AddActionToButton(std::function<void()> action) {
    OnClick = std::move(action);
    // Looked up here as well as in Start, so the collider is set even when the action arrives
    // first.
    boxCollider.Reset(gameObject().GetComponent<engine::BoxCollider2D>());
}

void Coins::CheckForTouch() {
    if (!FirstTouchEndedOn(boxCollider.Get(), mainCamera)) return;
    engine::Log::Debug("Touch Coins");
    // Hidden before the action runs, so an action that calls ShowCoin can start the effect again.
    if (fx) fx->gameObject().SetActive(false);
    if (OnClick) OnClick();
}

int Coins::ShownIndex() const {
    for (std::size_t i = 0; i < coins.size(); ++i)
        if (coins[i] && coins[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

}  // namespace Brisolo::Gameplay
