/*
 * Gives the give-up pop-up its one action: a press on the confirm button plays the button sound
 * and closes the pop-up through ViewManager.
 */
#include "game/hub/rewards/VideoGiveupView.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/hub/rewards/VideoGiveupViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(VideoGiveupView) {
    type.Method("CloseView", &VideoGiveupView::CloseView);
}

void VideoGiveupView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
}

void VideoGiveupView::Awake() {
    engine::BindFieldsByName(*this);
}

void VideoGiveupView::Start() {
    // Wiring waits for Start because confirmButton is bound by name in Awake.
    WireButton(*this, confirmButton, [this] { CloseView(); });
}

void VideoGiveupView::CloseView() {
    PlayButtonInSound();
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<VideoGiveupViewController>(true);
}

}  // namespace Brisolo::UI
