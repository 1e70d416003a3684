/*
 * Copies a hidden template into cards, clears them again, and sends the close and kitchen buttons
 * through the view manager. Awake binds the fields before it hides the template and wires the
 * buttons, since both steps use them. On each opening the controller clears the old cards and then
 * asks for one new card per power-up to be offered. A card reports back to the controller it was
 * set up with, not to this view.
 */
#include "game/meta/powerups/selection/PowerUpSelectionView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/selection/PowerUpSelectionBox.h"
#include "game/meta/powerups/selection/PowerUpSelectionViewController.h"

namespace Brisolo::UI {
ENGINE_REGISTER_COMPONENT(PowerUpSelectionView) {
    type.Method("CloseView", &PowerUpSelectionView::CloseView);
    type.Method("OpenKitchenOfSkillsScreen", &PowerUpSelectionView::OpenKitchenOfSkillsScreen);
}

void PowerUpSelectionView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("powerUpSelectionBoxTemplate", powerUpSelectionBoxTemplate);
    visitor.Field("powerUpSelectionBoxParent", powerUpSelectionBoxParent);
    visitor.Field("closeButton", closeButton);
    visitor.Field("kitchenOfSkillsButton", kitchenOfSkillsButton);
    visitor.Field("noPowerUpsAvailableText", noPowerUpsAvailableText);
}

void PowerUpSelectionView::Awake() {
    engine::BindFieldsByName(*this);
    // Only the template is hidden here; each copy is switched on when it is made.
    if (powerUpSelectionBoxTemplate) powerUpSelectionBoxTemplate->SetActive(false);
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, kitchenOfSkillsButton, [this] { OpenKitchenOfSkillsScreen(); });
}

void PowerUpSelectionView::CloseView() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PowerUpSelectionViewController>(true);
}

void PowerUpSelectionView::OpenKitchenOfSkillsScreen() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    // The sound has already played by now, so a press is heard even when there is no view manager
    // to act on it.
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    // The kitchen brings this popup back when it closes.
    if (auto* kitchen = views->GetViewController<KitchenOfSkillsViewController>())
        kitchen->openPowerUpSelectionOnclose = true;
    // The return flag is set before the kitchen is requested, and this popup is closed last. If no
    // kitchen controller is found, the kitchen is still requested, but without the flag.
    views->PopViewController(ViewType(kKitchenOfSkillsView));
    views->CloseViewController<PowerUpSelectionViewController>(true);
}

PowerUpSelectionBox* PowerUpSelectionView::CreatePowerUpSelectionBox(
    const PowerUpData& data, PowerUpSelectionViewController& controller) {
    if (!powerUpSelectionBoxTemplate || !powerUpSelectionBoxParent) return nullptr;
    engine::SceneObject& card =
        engine::Instantiate(*powerUpSelectionBoxTemplate, powerUpSelectionBoxParent.Get());
    // The copy is named by the same icon name that the controller uses as the key for its card.
    card.SetName(data.powerUpIconName);
    // The template was hidden in Awake, so the copy has to be made visible explicitly.
    card.SetActive(true);
    auto* box = card.GetComponent<PowerUpSelectionBox>();
    // The result is also null when the copy carries no PowerUpSelectionBox, and the controller
    // then leaves it out of its map.
    if (box) box->Init(data, controller);
    return box;
}

void PowerUpSelectionView::ClearPowerUpBoxes() {
    if (!powerUpSelectionBoxParent) return;
    // The template may sit in the same container as its copies. It is spared because the next
    // opening makes its cards from it.
    for (const auto& child : powerUpSelectionBoxParent->Children())
        if (child.get() != powerUpSelectionBoxTemplate.Get()) engine::Destroy(child.get());
}

void PowerUpSelectionView::ShowNoPowerUpsAvailableText(bool show) {
    if (noPowerUpsAvailableText) noPowerUpsAvailableText->SetActive(show);
}

}  // namespace Brisolo::UI
