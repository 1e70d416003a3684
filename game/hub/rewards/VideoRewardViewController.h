#pragma once
// The shared pop-up a feature opens after a rewarded video granted its reward.
#include <functional>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class VideoRewardView;

class VideoRewardViewController : public ViewController {
    ENGINE_COMPONENT(VideoRewardViewController, ViewController)
public:
    // A `VideoRewardRequest` parameter sets the picture and the close action below.
    void OnOpen() override;
    // Callers whose reward the picture does not show hide it; it is shown again once the pop-up closes.
    void ShowRewardImage(bool value);
    // Run once, after the pop-up has closed; replaces any earlier one.
    void SetOnCloseViewAction(std::function<void()> callback);

private:
    VideoRewardView* View() const;
};

}  // namespace Brisolo::UI
