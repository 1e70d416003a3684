/*
 * Trades a rewarded video for finishing an upgrade. The controller takes the finishing action out
 * of its open parameter and hands it to the view, which holds it while the pop-up closes and the
 * video plays. A rewarded video leads to the reward pop-up, whose close callback runs the action;
 * an unrewarded one leads to the give-up pop-up and leaves the action unrun.
 */
#include "game/progression/upgrades/AccelerateUpgradeVideoViewController.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewControllerCheck.h"
#include "game/frame/views/ViewManager.h"
#include "game/services/ads/AdvertisementManager.h"
#include "game/services/ads/VideoRewardRequest.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(AccelerateUpgradeVideoViewController) {}

ENGINE_REGISTER_COMPONENT(AccelerateUpgradeVideoView) {
    type.Method("CloseView", &AccelerateUpgradeVideoView::CloseView);
    type.Method("ShowVideoAD", &AccelerateUpgradeVideoView::ShowVideoAD);
    type.Method("OpenView", &AccelerateUpgradeVideoView::OpenView);
}

AccelerateUpgradeVideoView* AccelerateUpgradeVideoViewController::View() const {
    return viewContent ? viewContent->GetComponent<AccelerateUpgradeVideoView>() : nullptr;
}

void AccelerateUpgradeVideoViewController::OnOpen() {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // holds another type; Init is then skipped and the view keeps the action it had.
    if (auto* action = std::any_cast<std::function<void()>>(&parameter)) Init(*action);
}

void AccelerateUpgradeVideoViewController::Init(std::function<void()> closeViewAfterVideo) {
    if (AccelerateUpgradeVideoView* view = View()) view->CloseViewAfterVideo = std::move(closeViewAfterVideo);
}

void AccelerateUpgradeVideoView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("noButton", noButton);
    visitor.Field("yesButton", yesButton);
    visitor.Field("rewardedVideoButton", rewardedVideoButton);
}

void AccelerateUpgradeVideoView::Start() {
    engine::BindFieldsByName(*this, {"yesButton"});
    if (rewardedVideoButton)
        rewardedVideoButton->AddActionOnClickListener([this] { ShowVideoAD(); }, nullptr);
    if (noButton) {
        // Clearing first drops earlier listeners, so CloseView is the button's sole action.
        noButton->onClick.Clear();
        noButton->onClick.Subscribe(*this, [this] { CloseView(); });
    }
}

void AccelerateUpgradeVideoView::CloseView() {
    SoundHook::Play(GameConstants::SFX_BUTTON_IN);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<AccelerateUpgradeVideoViewController>(true);
}

void AccelerateUpgradeVideoView::ShowVideoAD() {
    SoundHook::Play(GameConstants::SFX_BUTTON_IN);
    // The pop-up closes before the ad is asked for, so the result pop-ups do not open on top of
    // it. Without an ad manager the press only closes the pop-up.
    CloseView();
    auto* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    // The result arrives after this call has returned, so the callback holds a Ref and does
    // nothing if the view is gone by then.
    engine::Ref<AccelerateUpgradeVideoView> self(this);
    ads->ShowRewardedAD<AccelerateUpgradeVideoViewController>([self](bool shouldReceiveReward) {
        if (self) self->HandleResultAD(shouldReceiveReward);
    });
}

void AccelerateUpgradeVideoView::HandleResultAD(bool shouldReceiveReward) {
    if (shouldReceiveReward)
        ShowVideoRewardPopup();
    else
        ShowVideoGiveupPopup();
}

void AccelerateUpgradeVideoView::ShowVideoRewardPopup() {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    engine::Ref<AccelerateUpgradeVideoView> self(this);
    views->PopViewController(kVideoRewardView,
                             std::any(VideoRewardRequest{.showRewardImage = true, .onClose = [self] {
                                                             if (self) self->CloseViewAfterVideoConfirm();
                                                         }}));
}

void AccelerateUpgradeVideoView::ShowVideoGiveupPopup() {
    if (ViewManager* views = ViewManager::GetInstance()) views->PopViewController(kVideoGiveupView);
}

void AccelerateUpgradeVideoView::CloseViewAfterVideoConfirm() {
    // The exchange empties the member before the call, so a repeated confirmation finds nothing to
    // run, and an action that sets a new one is not overwritten afterwards.
    if (auto action = std::exchange(CloseViewAfterVideo, nullptr)) action();
}

void AccelerateUpgradeVideoView::OpenView() {
    if (!HasActiveViewController<AccelerateUpgradeVideoViewController>()) return;
    if (ViewManager* views = ViewManager::GetInstance())
        views->OpenViewController<AccelerateUpgradeVideoViewController>();
}

}  // namespace Brisolo::UI
