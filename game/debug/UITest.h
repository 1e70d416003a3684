#pragma once
// A test screen for the sliding-panel widget, and the component that opens and closes it.
#include "engine/core/Ref.h"
#include "game/frame/views/UIAnimatedComponent.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::Debug {

class UITest : public ViewController {
    ENGINE_COMPONENT(UITest, ViewController)
public:
    engine::Ref<UIAnimatedComponent> myC;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnOpen() override;
    void OnClose() override {}
    void OnStartOpenAnimation() override;
    void OnStartCloseAnimation() override;
};

class UiTestManager : public engine::Component {
    ENGINE_COMPONENT(UiTestManager, engine::Component)
public:
    void Open();
    void Close();
};

}  // namespace Brisolo::Debug
