/*
 * Offers a rewarded video in exchange for shorter cooking. Init stores a callback and fills the
 * text, WatchVideo shows the video, and OnVideoEnd opens the popup that fits the result. No
 * cooking time changes in this component: whoever calls Init supplies the callback for the
 * rewarded case.
 */
#include "game/meta/powerups/legacy/AccelerateRecipeVideoView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/legacy/QueueView.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(AccelerateRecipeVideoViewController) {}
ENGINE_REGISTER_COMPONENT(AccelerateRecipeVideoView) {
    type.Method("WatchVideo", &AccelerateRecipeVideoView::WatchVideo);
    type.Method("Close", &AccelerateRecipeVideoView::Close);
    type.Method("OpenView", &AccelerateRecipeVideoView::OpenView);
}

void AccelerateRecipeVideoView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("watchButton", watchButton);
    visitor.Field("noButton", noButton);
}

void AccelerateRecipeVideoView::Start() {
    WireButton(*this, watchButton, [this] { WatchVideo(); });
    WireButton(*this, noButton, [this] { Close(); });
}

void AccelerateRecipeVideoView::Init(std::function<void()> closeViewAfterVideo) {
    CloseViewAfterVideo = std::move(closeViewAfterVideo);
    if (descriptionText) {
        descriptionText->UpdateText(kDescriptionKey);
        // kHurryMinutes feeds only this text; changing it does not alter what the callback does.
        descriptionText->ChangeParameter("count", std::to_string(kHurryMinutes));
    }
}

void AccelerateRecipeVideoView::WatchVideo() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    auto* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    // The answer arrives later, so the handle is tested before use in case the view is gone.
    engine::Ref<AccelerateRecipeVideoView> self(this);
    ads->ShowRewardedAD<AccelerateRecipeVideoViewController>([self](bool rewarded) {
        if (self) self->OnVideoEnd(rewarded);
    });
}

void AccelerateRecipeVideoView::OnVideoEnd(bool rewarded) {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    // Without a reward this method leaves the offer open and does not run the callback.
    if (!rewarded) {
        views->PopViewController(ViewType(kGiveUpView));
        return;
    }
    // The reward pop-up belongs to the hub; it is opened by name and the cut is applied at once.
    views->PopViewController(ViewType(kRewardView));
    // The local copy keeps the callback usable even if closing the view destroys this component;
    // an empty one is skipped.
    std::function<void()> after = CloseViewAfterVideo;
    views->CloseViewController<AccelerateRecipeVideoViewController>(true, [after] {
        if (after) after();
    });
}

void AccelerateRecipeVideoView::Close() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<AccelerateRecipeVideoViewController>(true);
}

void AccelerateRecipeVideoView::OpenView() {
    QueueViewOrWarn(ViewType::Of<AccelerateRecipeVideoViewController>());
}

}  // namespace Brisolo::UI
