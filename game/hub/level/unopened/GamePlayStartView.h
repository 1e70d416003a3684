#pragma once
// A level-start banner listing the power-ups chosen for the run, which the live level flow does not
// use (the level-start popup shows them). No run fills the list, so it starts empty.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/views/ViewController.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

class GamePlayStartView : public engine::Component {
    ENGINE_COMPONENT(GamePlayStartView, engine::Component)
public:
    engine::Ref<engine::SceneObject> powerUpsHolder;
    engine::Ref<engine::SceneObject> powerUpItemTemplate;

    void VisitFields(engine::FieldVisitor& visitor) override;
    // One copy of the item template per power-up.
    void Init(const std::vector<PowerUpData>& datas);
};

class GamePlayStartViewController : public ViewController {
    ENGINE_COMPONENT(GamePlayStartViewController, ViewController)
public:
    std::vector<PowerUpData> selectedPowerUps;

    void OnStart() override;
    const std::vector<PowerUpData>& GetSelectedPowerUps() const { return selectedPowerUps; }
};

}  // namespace Brisolo::UI
