/*
 * Ends a reward pop-up in two stages. CloseView, run by the confirm button, starts the close and
 * the wallet effect right away, while OnClosed waits for the view manager's callback, then shows
 * the picture again and runs the stored close action. VideoRewardViewController supplies that
 * action and the picture's state when the pop-up opens.
 */
#include "game/hub/rewards/VideoRewardView.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/hub/rewards/VideoRewardViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(VideoRewardView) {
    type.Method("CloseView", &VideoRewardView::CloseView);
}

void VideoRewardView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("rewardImage", rewardImage);
}

void VideoRewardView::Awake() {
    engine::BindFieldsByName(*this);
}

void VideoRewardView::Start() {
    WireButton(*this, confirmButton, [this] { CloseView(); });
}

CCollectFXType VideoRewardView::CollectEffectForPrize(const std::string& prizeId) {
    // The tests run in a fixed order: an id holding both "sc" and "hc", such as "sc_hc_5", counts
    // as soft currency.
    if (prizeId.find("sc") != std::string::npos) return CCollectFXType::SoftCurrency;
    if (prizeId.find("hc") != std::string::npos) return CCollectFXType::HardCurrency;
    return CCollectFXType::Empty;
}

void VideoRewardView::CloseView() {
    PlayButtonInSound();
    if (ViewManager* views = ViewManager::GetInstance()) {
        // The callback may come after this view is destroyed, so it holds a Ref and tests it
        // instead of using this.
        engine::Ref<VideoRewardView> self(this);
        views->CloseViewController<VideoRewardViewController>(true, [self] {
            if (self) self->OnClosed();
        });
    }
    const auto* economy = Managers::PlayerEconomyManager::GetInstance();
    const CCollectFXType effect =
        economy ? CollectEffectForPrize(economy->currentPrizeInfo.prizeId) : CCollectFXType::Empty;
    if (HUDView* hud = HUDView::GetInstance()) hud->EnableCollectEffect(CollectFXParticlesData(effect));
}

void VideoRewardView::OnClosed() {
    if (rewardImage) rewardImage->SetActive(true);
    // Taken out first: the action may open the pop-up again and give it a new one.
    std::function<void()> action = std::move(OnCloseViewAction);
    OnCloseViewAction = nullptr;
    if (action) action();
}

}  // namespace Brisolo::UI
