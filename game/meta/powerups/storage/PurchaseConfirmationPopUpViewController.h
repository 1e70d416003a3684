#pragma once
// Opens the gem purchase confirmation for the ConfirmationPopUpData it is given.
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class PurchaseConfirmationPopUpView;

class PurchaseConfirmationPopUpViewController : public ViewController {
    ENGINE_COMPONENT(PurchaseConfirmationPopUpViewController, ViewController)
public:
    engine::Ref<PurchaseConfirmationPopUpView> view;

    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Brisolo::UI
