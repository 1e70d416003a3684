/*
 * Redraws the recipe popup for the oven index last stored in it. OnOpen reads selectedOvenIndex
 * and tipCurrentXPos, so a caller writes both before calling it. The tip is placed first, then the
 * oven counter gets the index, and after that each choice refreshes its own data. Closing goes
 * through the view manager, by controller type, and does not touch this object directly.
 */
#include "game/meta/powerups/recipes/SkillRecipePopUpView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/KitchenPopups.h"
#include "game/meta/powerups/kitchen/SkillOvenCounter.h"
#include "game/meta/powerups/recipes/SkillDataView.h"
#include "game/meta/powerups/recipes/SkillRecipePickViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SkillRecipePopUpView) {
    type.Method("Close", &SkillRecipePopUpView::Close);
}

void SkillRecipePopUpView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("tip", tip);
    visitor.Field("OvenCounter", OvenCounter);
    visitor.Field("SkillDatas", SkillDatas);
}

void SkillRecipePopUpView::Awake() {
    engine::BindFieldsByName(*this, {"OvenCounter"});
}

void SkillRecipePopUpView::Start() {
    WireButton(*this, closeButton, [this] { Close(); });
}

void SkillRecipePopUpView::OnOpen() {
    PlaceTip(tip, tipCurrentXPos, selectedOvenIndex);
    if (OvenCounter) OvenCounter->selectedOvenIndex = selectedOvenIndex;
    // Empty entries in the list are skipped, so an unassigned choice does not stop the others from
    // refreshing.
    for (const auto& choice : SkillDatas)
        if (choice) choice->SetSkillData();
}

void SkillRecipePopUpView::Close() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<SkillRecipePickViewController>(false);
}

}  // namespace Brisolo::UI
