/*
 * Offers a rewarded video as payment for a pull and acts on its outcome. OnOpen keeps the tray
 * index; accepting closes the offer and starts the ad from that close's callback. The ad's result
 * reaches HandleResultAD, which leads either to the reward popup and the pull or to the give-up
 * popup. The controller is looked up again after a close, so ViewManager must still find it with
 * its tray index intact.
 */
#include "game/meta/prizes/screens/VideoGachaPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/screens/ScreenButtons.h"
#include "game/services/ads/AdvertisementManager.h"
#include "game/services/ads/VideoRewardRequest.h"

namespace Brisolo::UI {

using Managers::GachaMachine;

ENGINE_REGISTER_COMPONENT(VideoGachaView) {}
ENGINE_REGISTER_COMPONENT(VideoGachaViewController) {
    type.Method("ShowAD", &VideoGachaViewController::ShowAD);
}

namespace {

// Callbacks call this when they run instead of keeping a pointer from when they were made; on null
// they do nothing.
VideoGachaViewController* Offer() {
    const ViewManager* views = ViewManager::GetInstance();
    return views ? views->GetViewController<VideoGachaViewController>() : nullptr;
}

}  // namespace

void VideoGachaView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("noButton", noButton);
    visitor.Field("rewardedVideoButton", rewardedVideoButton);
}

void VideoGachaView::Awake() {
    engine::BindFieldsByName(*this);
}

void VideoGachaView::Start() {
    WireButton(*this, noButton, [] {
        PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
        if (auto* views = ViewManager::GetInstance())
            views->CloseViewController<VideoGachaViewController>(true);
    });
    if (!rewardedVideoButton) return;
    rewardedVideoButton->AddActionOnClickListener(
        [] {
            PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
            if (auto* views = ViewManager::GetInstance())
                views->CloseViewController<VideoGachaViewController>(true, [] {
                    if (VideoGachaViewController* offer = Offer()) offer->ShowAD();
                });
        },
        {});
}

void VideoGachaViewController::OnOpen() {
    const auto* request = std::any_cast<Managers::GachaPullRequest>(&parameter);
    if (!request) {
        engine::Log::Error("The video offer of a pull opened without its tray");
        // Drops the tray of an earlier opening, so RunCallBack can't pull on it even if a video is
        // rewarded.
        trayIndex = -1;
        return;
    }
    trayIndex = request->trayIndex;
    if (viewContent)
        if (auto* view = viewContent->GetComponentInChildren<VideoGachaView>(true))
            if (view->rewardedVideoButton) view->rewardedVideoButton->bouncingFlag = true;
}

void VideoGachaViewController::ShowAD() {
    auto* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    // The result comes when the ad is done, so the Ref is tested in case this controller has gone
    // by then.
    engine::Ref<VideoGachaViewController> self(this);
    ads->ShowRewardedAD<VideoGachaViewController>([self](bool shouldReceiveReward) {
        if (self) self->HandleResultAD(shouldReceiveReward);
    });
}

void VideoGachaViewController::HandleResultAD(bool shouldReceiveReward) {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    views->CloseViewController<VideoGachaViewController>(true);
    // Holds just the result flag, as this step may run after another popup's close and finds the
    // offer then.
    auto next = [shouldReceiveReward] {
        if (VideoGachaViewController* offer = Offer())
            shouldReceiveReward ? offer->ShowVideoRewardPopup() : offer->ShowVideoGiveupPopup();
    };
    // The free-gem offer's close gives the video's end a moment; without it the next step runs at once,
    // so a watched video is never lost.
    if (views->GetViewController(kFreeGemOfferView))
        views->CloseViewController(kFreeGemOfferView, true, next);
    else
        next();
}

void VideoGachaViewController::ShowVideoRewardPopup() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController(kVideoRewardView,
                                 VideoRewardRequest{.showRewardImage = false, .onClose = [] {
                                                        if (auto* machine = GachaMachine::GetInstance())
                                                            machine->OpenPrizeWinAnimation();
                                                    }});
    // The pull is requested while the reward popup is up, ahead of the close that opens the win
    // animation. It sits outside the if, so it is still requested without a ViewManager.
    RunCallBack();
}

void VideoGachaViewController::ShowVideoGiveupPopup() {
    if (ViewManager* views = ViewManager::GetInstance()) views->PopViewController(kVideoGiveupView);
}

void VideoGachaViewController::RunCallBack() {
    // -1 marks an opening without a request.
    if (trayIndex < 0) return;
    if (auto* machine = GachaMachine::GetInstance()) machine->NextPrize(trayIndex);
}

}  // namespace Brisolo::UI
