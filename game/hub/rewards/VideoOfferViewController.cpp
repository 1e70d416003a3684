/*
 * Runs the offer from the video request to the follow-up pop-up. ShowAD passes a callback to the
 * advertisement manager, and the callback leads to HandleResultAD, which pays out, closes the
 * offer and then opens the next pop-up.
 */
#include "game/hub/rewards/VideoOfferViewController.h"

#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/services/ads/AdvertisementManager.h"
#include "game/hub/rewards/VideoGiveupViewController.h"
#include "game/hub/rewards/VideoRewardViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(VideoOfferViewController) {
    type.Method("ShowAD", &VideoOfferViewController::ShowAD);
}

void VideoOfferViewController::ShowAD() {
    Managers::AdvertisementManager* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    // The callback holds a Ref and tests it, so a result that arrives after the offer is gone is
    // not handled on a dead object.
    engine::Ref<VideoOfferViewController> self(this);
    ads->ShowRewardedAD<VideoOfferViewController>([self](bool shouldReceiveReward) {
        if (self) self->HandleResultAD(shouldReceiveReward);
    });
}

void VideoOfferViewController::HandleResultAD(bool shouldReceiveReward) {
    if (shouldReceiveReward) {
        // Paid before any view work, so a missing ViewManager does not cost the player the gem.
        if (auto* economy = Managers::PlayerEconomyManager::GetInstance()) economy->AddHC(kRewardGems);
    }
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    views->CloseViewController<VideoOfferViewController>(true, [shouldReceiveReward] {
        // Fetched again because this runs when the close reports back, not necessarily during the
        // call above.
        ViewManager* manager = ViewManager::GetInstance();
        if (!manager) return;
        if (shouldReceiveReward)
            manager->PopViewController<VideoRewardViewController>();
        else
            manager->PopViewController<VideoGiveupViewController>();
    });
}

}  // namespace Brisolo::UI
