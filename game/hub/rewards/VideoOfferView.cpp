/*
 * Connects the offer's two buttons to their actions, each voiced with the button sound. Awake
 * binds the buttons by name and Start wires them, so the references exist before they are used.
 */
#include "game/hub/rewards/VideoOfferView.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/hub/rewards/VideoOfferViewController.h"

namespace Brisolo::UI {
ENGINE_REGISTER_COMPONENT(VideoOfferView) {
    type.Method("Confirm", &VideoOfferView::Confirm);
    type.Method("Cancel", &VideoOfferView::Cancel);
}

void VideoOfferView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("cancelButton", cancelButton);
}

void VideoOfferView::Awake() {
    engine::BindFieldsByName(*this);
}

void VideoOfferView::Start() {
    WireButton(*this, confirmButton, [this] { Confirm(); });
    WireButton(*this, cancelButton, [this] { Cancel(); });
}

// Leaves the offer open: its controller closes it once the video's result arrives. Without a
// manager or a controller, the press only makes its sound.
void VideoOfferView::Confirm() {
    PlayButtonInSound();
    ViewManager* views = ViewManager::GetInstance();
    if (auto* offer = views ? views->GetViewController<VideoOfferViewController>() : nullptr) offer->ShowAD();
}

void VideoOfferView::Cancel() {
    PlayButtonInSound();
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<VideoOfferViewController>(true);
}

}  // namespace Brisolo::UI
