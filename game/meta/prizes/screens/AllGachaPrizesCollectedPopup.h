#pragma once
// Shown after the fifth prize of a set: confirming closes it and then runs its parameter, the
// machine screen's close.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class AllGachaPrizesCollectedView : public engine::Component {
    ENGINE_COMPONENT(AllGachaPrizesCollectedView, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
};

class AllGachaPrizesCollectedViewController : public ViewController {
    ENGINE_COMPONENT(AllGachaPrizesCollectedViewController, ViewController)
public:
    std::function<void()> callback;

    void OnOpen() override;
    void RunCallBack();
};

}  // namespace Brisolo::UI
