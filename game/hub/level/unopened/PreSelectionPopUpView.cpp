/*
 * Wires a popup's three buttons to its handlers and closes the popup through the view manager,
 * which finds it by its controller's type.
 */
#include "game/hub/level/unopened/PreSelectionPopUpView.h"

#include "game/frame/views/ViewManager.h"
#include "game/hub/rewards/PopupButtons.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PreSelectionPopUpViewController) {}
ENGINE_REGISTER_COMPONENT(PreSelectionPopUpView) {
    type.Method("CloseView", &PreSelectionPopUpView::CloseView);
}

void PreSelectionPopUpView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("backButton", backButton);
    visitor.Field("playButton", playButton);
    visitor.Field("levelNameText", levelNameText);
    visitor.Field("midText", midText);
}

void PreSelectionPopUpView::Awake() {
    // The handlers capture this view, and it is passed to WireButton along with each button.
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, backButton, [this] { BackGame(); });
    WireButton(*this, playButton, [this] { PlayGame(); });
}

void PreSelectionPopUpView::CloseView() {
    // The controller type named here is what identifies the popup; without a view manager the call
    // does nothing.
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PreSelectionPopUpViewController>(true);
}

}  // namespace Brisolo::UI
