#pragma once
// An information pop-up placed in a scene and opened from it. Its close button hides it at once,
// without the view manager.
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo {

class InformationPopUpViewController : public ViewController {
    ENGINE_COMPONENT(InformationPopUpViewController, ViewController)
public:
    engine::Ref<engine::Button> closeButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    // Replaces the base start step: wires the close button (the camera is looked up on first use).
    void Start() override;

    // Hides the content and the fader at once. The open flag is cleared too, so a pop-up opened
    // from the scene does not leave the game believing a view is still up.
    void ClosePopUp();

protected:
    void OnAwake() override;
};

}  // namespace Brisolo
