#pragma once
// The daily bonus screen: opened by type (or by the name "DailyBonusViewController") through the daily
// bonus manager. Each opening runs the calendar check and fills the boxes for the current day; from the
// first opening on, every frame, open or not, it runs the check again and shows the countdown. A
// rewarded video ("DailyRwd~Multiply") doubles today's claim.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class DailyBonusView;

class DailyBonusViewController : public ViewController {
    ENGINE_COMPONENT(DailyBonusViewController, ViewController)
public:
    static constexpr const char* kVideoRewardPopup = "VideoRewardViewController";
    static constexpr const char* kVideoGiveupPopup = "VideoGiveupViewController";

    engine::Ref<DailyBonusView> view;  // on the screen's content, found when the controller wakes
    std::int32_t bonusIndex = 0;

    void OnAwake() override;
    void OnOpen() override;
    void Update() override;

    void Init();
    void CreditDailyReward(bool doubleReward, bool bigPrize);
    void ShowVideoAD();
    void HandleResultAD(bool shouldReceiveReward);

private:
    bool initialised_ = false;
};

}  // namespace Brisolo::UI
