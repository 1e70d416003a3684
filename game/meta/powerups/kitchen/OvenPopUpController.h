#pragma once
// Base of the popups opened beside one oven: the oven index comes as the parameter, the tip is placed
// for it, and the kitchen's close button stays off while the popup is open.
#include <cstdint>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class OvenPopUpController : public ViewController {
    ENGINE_COMPONENT(OvenPopUpController, ViewController)
public:
    std::int32_t ovenIdex = 0;

    void OnOpen() override;
    void OnClose() override;
    virtual void SetTipPosition(std::int32_t index) = 0;
};

}  // namespace Brisolo::UI
