/*
 * Stores an oven's index and the matching tip position in the popup's view, then has the view
 * redraw; both values must be set first because OnOpen reads them.
 */
#include "game/meta/powerups/recipes/SkillRecipePickViewController.h"

#include "game/meta/powerups/kitchen/KitchenPopups.h"
#include "game/meta/powerups/recipes/SkillRecipePopUpView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SkillRecipePickViewController) {}

void SkillRecipePickViewController::OnAwake() {
    view = gameObject().GetComponent<SkillRecipePopUpView>();
}

void SkillRecipePickViewController::SetTipPosition(std::int32_t index) {
    if (!view) return;
    view->selectedOvenIndex = index;
    view->tipCurrentXPos = TipX(view->tipXPositions, index);
    view->OnOpen();
}

}  // namespace Brisolo::UI
