/*
 * Wires the pop-up's close button at Start and, on a click or a call by name, switches the content
 * off directly.
 */
#include "game/frame/popups/InformationPopUpViewController.h"

#include "engine/ui/FieldBinding.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(InformationPopUpViewController) {
    type.Method("ClosePopUp", &InformationPopUpViewController::ClosePopUp);
}

void InformationPopUpViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
}

void InformationPopUpViewController::OnAwake() {
    engine::BindFieldsByName(*this);
}

void InformationPopUpViewController::Start() {
    if (!closeButton) return;
    // Clearing first leaves a single listener, so one click runs ClosePopUp once even if Start
    // runs again.
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(*this, [this] { ClosePopUp(); });
}

void InformationPopUpViewController::ClosePopUp() {
    if (viewContent) viewContent->SetActive(false);
    DisableFader();
    isViewOpenned = false;
}

}  // namespace Brisolo
