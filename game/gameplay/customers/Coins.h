#pragma once
// The coin pile a customer leaves at its chair: one of six heaps (by mood, and a richer set under
// coin rain), collected by a touch that ends on it.
#include <array>
#include <functional>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/gameplay/customers/CustomerState.h"

namespace Brisolo::Gameplay {

class Coins : public engine::Component {
    ENGINE_COMPONENT(Coins, engine::Component)
public:
    std::array<engine::Ref<engine::SceneObject>, 6> coins;  // Angry, Normal, Happy, then with coin rain
    std::function<void()> OnClick;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::ParticleEmitter> fx;
    engine::Ref<engine::Camera> mainCamera;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override { CheckForTouch(); }

    void ShowCoin(CustomerState customerState, bool powerUpEnable);
    void AddActionToButton(std::function<void()> action);
    void CheckForTouch();
    // The heap that shows, or -1.
    int ShownIndex() const;
};

}  // namespace Brisolo::Gameplay
