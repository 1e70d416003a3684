#pragma once
// The pop-up that offers to finish a running upgrade at once for a rewarded video. The shop's video
// skip opens it by name with the action that finishes the upgrade, which runs only once the reward
// pop-up after a rewarded video has closed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"
#include "game/services/ads/RewardedVideoButton.h"

namespace Brisolo::UI {

class AccelerateUpgradeVideoView;

class AccelerateUpgradeVideoViewController : public ViewController {
    ENGINE_COMPONENT(AccelerateUpgradeVideoViewController, ViewController)
public:
    void OnOpen() override;
    void Init(std::function<void()> closeViewAfterVideo);

private:
    AccelerateUpgradeVideoView* View() const;
};

class AccelerateUpgradeVideoView : public engine::Component {
    ENGINE_COMPONENT(AccelerateUpgradeVideoView, engine::Component)
public:
    static constexpr const char* kVideoRewardView = "VideoRewardViewController";
    static constexpr const char* kVideoGiveupView = "VideoGiveupViewController";

    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButton;
    std::function<void()> CloseViewAfterVideo;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void CloseView();
    void ShowVideoAD();
    void HandleResultAD(bool shouldReceiveReward);
    void ShowVideoRewardPopup();
    void ShowVideoGiveupPopup();
    void CloseViewAfterVideoConfirm();
    void OpenView();
};

}  // namespace Brisolo::UI
