#include "game/gameplay/customers/Coins.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"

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
    const int index = static_cast<int>(customerState) + (powerUpEnable ? 3 : 0);
    if (coins[index]) coins[index]->SetActive(true);
}

void Coins::AddActionToButton(std::function<void()> action) {
    OnClick = std::move(action);
    boxCollider.Reset(gameObject().GetComponent<engine::BoxCollider2D>());
}

void Coins::CheckForTouch() {
    const engine::Input* input = engine::Input::Current();
    if (!input || input->TouchCount() == 0) return;
    const engine::Touch& touch = input->GetTouch(0);
    if (touch.phase != engine::TouchPhase::Ended) return;
    if (!mainCamera) mainCamera.Reset(engine::Camera::Main());
    if (!mainCamera || !boxCollider) return;
    if (engine::Physics2D::OverlapPoint(mainCamera->ScreenToWorld(touch.position)) != boxCollider.Get())
        return;
    engine::Log::Debug("Touch Coins");
    if (fx) fx->gameObject().SetActive(false);
    if (OnClick) OnClick();
}

int Coins::ShownIndex() const {
    for (std::size_t i = 0; i < coins.size(); ++i)
        if (coins[i] && coins[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

}  // namespace Brisolo::Gameplay
