#pragma once
// A pre-selection popup the live level flow does not use: it closes, and its back and play buttons
// do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class PreSelectionPopUpViewController : public ViewController {
    ENGINE_COMPONENT(PreSelectionPopUpViewController, ViewController)
};

class PreSelectionPopUpView : public engine::Component {
    ENGINE_COMPONENT(PreSelectionPopUpView, engine::Component)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Text> midText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void PlayGame() {}
    void BackGame() {}
    void CloseView();
};

}  // namespace Brisolo::UI
