#pragma once
// The video offer before a pull paid by a rewarded video ("Gacha~OneMoreItem"). A rewarded video
// opens the shared reward pop-up, whose close opens the revealed prize, and pulls on the tapped tray;
// a declined offer or an unrewarded video pulls nothing.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"
#include "game/services/ads/RewardedVideoButton.h"

namespace Brisolo::UI {

class VideoGachaView : public engine::Component {
    ENGINE_COMPONENT(VideoGachaView, engine::Component)
public:
    engine::Ref<engine::Button> noButton;
    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
};

class VideoGachaViewController : public ViewController {
    ENGINE_COMPONENT(VideoGachaViewController, ViewController)
public:
    static constexpr const char* kFreeGemOfferView = "VideoOfferViewController";
    static constexpr const char* kVideoRewardView = "VideoRewardViewController";
    static constexpr const char* kVideoGiveupView = "VideoGiveupViewController";

    std::int32_t trayIndex = -1;

    void OnOpen() override;

    void ShowAD();
    void HandleResultAD(bool shouldReceiveReward);
    void ShowVideoRewardPopup();
    void ShowVideoGiveupPopup();
    // The pull on the tray the offer was opened for.
    void RunCallBack();
};

}  // namespace Brisolo::UI
