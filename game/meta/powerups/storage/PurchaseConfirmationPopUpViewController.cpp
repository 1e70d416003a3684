/*
 * Passes the request given at opening to the popup's view, and calls ToggleKitchenExit with false
 * on opening and true on closing, so the two calls must stay paired.
 */
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpViewController.h"

#include "game/meta/powerups/kitchen/KitchenPopups.h"
#include "game/meta/powerups/storage/ConfirmationPopUpData.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PurchaseConfirmationPopUpViewController) {}

void PurchaseConfirmationPopUpViewController::OnOpen() {
    if (!view) view = gameObject().GetComponent<PurchaseConfirmationPopUpView>();
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type; the view then keeps the request it had before.
    if (const auto* request = std::any_cast<ConfirmationPopUpData>(&parameter); request && view) {
        view->popUpData = *request;
        view->WriteDescription();
    }
    ToggleKitchenExit(false);
}

void PurchaseConfirmationPopUpViewController::OnClose() {
    ToggleKitchenExit(true);
}

}  // namespace Brisolo::UI
