/*
 * Unpacks the parameter given when the pop-up is opened and hands its contents to the
 * VideoRewardView found among the children. Both setters look the view up anew and change nothing
 * without one.
 */
#include "game/hub/rewards/VideoRewardViewController.h"

#include "engine/core/Log.h"
#include "game/hub/rewards/VideoRewardView.h"
#include "game/services/ads/VideoRewardRequest.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(VideoRewardViewController) {}

VideoRewardView* VideoRewardViewController::View() const {
    auto* view = gameObject().GetComponentInChildren<VideoRewardView>(true);
    if (!view)
        engine::Log::Error("VideoRewardViewController on {} has no VideoRewardView", gameObject().Path());
    return view;
}

void VideoRewardViewController::OnOpen() {
    // The pointer form of any_cast gives null for an empty or differently typed parameter, which
    // leaves picture and close action as they were.
    const auto* request = std::any_cast<VideoRewardRequest>(&parameter);
    if (!request) return;
    ShowRewardImage(request->showRewardImage);
    SetOnCloseViewAction(request->onClose);
    // Comes last because request points into parameter.
    parameter.reset();
}

void VideoRewardViewController::ShowRewardImage(bool value) {
    VideoRewardView* view = View();
    if (view && view->rewardImage) view->rewardImage->SetActive(value);
}

void VideoRewardViewController::SetOnCloseViewAction(std::function<void()> callback) {
    if (VideoRewardView* view = View()) view->OnCloseViewAction = std::move(callback);
}

}  // namespace Brisolo::UI
