/*
 * Passes an oven index to the popup view on its own scene object and has that view refresh itself.
 */
#include "game/meta/powerups/kitchen/HurryUpPopUpViewController.h"

#include "game/meta/powerups/kitchen/HurryPopUpView.h"
#include "game/meta/powerups/kitchen/KitchenPopups.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(HurryUpPopUpViewController) {}

void HurryUpPopUpViewController::OnAwake() {
    view = gameObject().GetComponent<HurryPopUpView>();
}

void HurryUpPopUpViewController::SetTipPosition(std::int32_t index) {
    if (!view) return;
    view->index = index;
    view->tipCurrentXPos = TipX(view->tipXPositions, index);
    // Comes last because OnOpen reads the index and tip position set above.
    view->OnOpen();
}

}  // namespace Brisolo::UI
