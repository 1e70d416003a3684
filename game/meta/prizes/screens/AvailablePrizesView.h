#pragma once
// The prize list: one row per tier with the set's prizes and the time left until the set is renewed,
// counted once a second.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"
#include "game/meta/prizes/screens/AvailablePrizeItem.h"
#include "game/progression/records/GachaData.h"

namespace Brisolo::UI {

class AvailablePrizesView : public engine::Component {
    ENGINE_COMPONENT(AvailablePrizesView, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;
    std::vector<engine::Ref<AvailablePrizeItem>> prizeObjects;  // row i for tier i
    engine::Ref<engine::Text> countDownText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
};

class AvailablePrizesViewController : public ViewController {
    ENGINE_COMPONENT(AvailablePrizesViewController, ViewController)
public:
    float countDownUpdateRateInSec = 1.0f;
    float elapsedCountDownTimeInSec = 0.0f;
    engine::Ref<AvailablePrizesView> view;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnOpen() override;
    void Update() override;

    void Init(const Managers::GachaData& gachaData);

private:
    AvailablePrizesView* View();
    void UpdateCountDown();
};

}  // namespace Brisolo::UI
