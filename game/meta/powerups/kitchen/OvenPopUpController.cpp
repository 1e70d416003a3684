/*
 * Holds the kitchen's exit off from OnOpen to OnClose, so an override of either must still call
 * the base.
 */
#include "game/meta/powerups/kitchen/OvenPopUpController.h"

#include "game/meta/powerups/kitchen/KitchenPopups.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(OvenPopUpController) {}

void OvenPopUpController::OnOpen() {
    // any_cast needs exactly std::int32_t; another parameter type leaves the earlier index.
    if (const auto* index = std::any_cast<std::int32_t>(&parameter)) ovenIdex = *index;
    SetTipPosition(ovenIdex);
    ToggleKitchenExit(false);
}

void OvenPopUpController::OnClose() {
    ToggleKitchenExit(true);
}

}  // namespace Brisolo::UI
