#pragma once
// The free-gem offer the hub's watch-video button opens: a rewarded video worth one gem.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class VideoOfferViewController : public ViewController {
    ENGINE_COMPONENT(VideoOfferViewController, ViewController)
public:
    static constexpr int kRewardGems = 1;

    // The offer's video (placement by this type: "HomeScreen~FreeHC"); nothing when none is available.
    void ShowAD();
    // Rewarded: one gem, then the offer closes and the reward pop-up opens; otherwise the offer
    // closes and the give-up pop-up opens.
    void HandleResultAD(bool shouldReceiveReward);
};

}  // namespace Brisolo::UI
