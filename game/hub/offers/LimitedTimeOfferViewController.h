#pragma once
// The limited-time offer: shows fixed texts when it starts.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class LimitedTimeOfferViewController : public ViewController {
    ENGINE_COMPONENT(LimitedTimeOfferViewController, ViewController)
public:
    static constexpr const char* kDiscount = "99%";
    static constexpr const char* kPrice = "R$ 79,99";

    void OnStart() override;
};

}  // namespace Brisolo::UI
