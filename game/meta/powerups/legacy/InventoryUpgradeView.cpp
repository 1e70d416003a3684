/*
 * Sells one more storage slot for gems, with the kitchen controller doing both the affordability
 * check and the purchase. Init shows the cost, and Start ties the buttons to Buy and Close. Buy
 * either closes the popup and purchases from the close callback, or opens a gem offer for the
 * shortfall and then closes.
 */
#include "game/meta/powerups/legacy/InventoryUpgradeView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include <cstdlib>

#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/kitchen/KitchenPopups.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(InventoryUpgradeViewController) {}
ENGINE_REGISTER_COMPONENT(InventoryUpgradeView) {
    type.Method("Buy", &InventoryUpgradeView::Buy);
    type.Method("Close", &InventoryUpgradeView::Close);
}

void InventoryUpgradeView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("buyButton", buyButton);
    visitor.Field("closeButton", closeButton);
}

void InventoryUpgradeView::Start() {
    WireButton(*this, buyButton, [this] { Buy(); });
    WireButton(*this, closeButton, [this] { Close(); });
}

void InventoryUpgradeView::Init(std::int32_t amount) {
    cost = amount;
    if (!descriptionText) return;
    descriptionText->UpdateText(kDescriptionKey);
    descriptionText->ChangeParameter("hcCost", "<sprite index=0> " + std::to_string(amount));
}

void InventoryUpgradeView::Buy() {
    ViewManager* views = ViewManager::GetInstance();
    KitchenOfSkillsViewController* kitchen = FindKitchenController();
    // The kitchen decides, not the stored cost, so the check and the purchase rest on the same
    // controller.
    if (kitchen && kitchen->HasSufficientFoundsForIncreaseMaterialLimit()) {
        if (views)
            views->CloseViewController<InventoryUpgradeViewController>(true, [] {
                PlayPowerUpSound("kSFXShopBuy");
                // Looked up again because this runs from the close callback, when the pointer
                // found at the press may no longer be valid. Without a controller no slot is
                // bought.
                if (KitchenOfSkillsViewController* target = FindKitchenController())
                    target->BuyMaterialSlot();
            });
        return;
    }
    // With a kitchen the offer covers just the gems still lacking; without one the shortfall is
    // unknown, so the full cost from Init is used.
    const std::int32_t missing = kitchen ? kitchen->GetRemainingCurrencyAmountForUnlockMaterialSlot() : cost;
    OpenGemOffer(missing);
    PlayPowerUpSound(GameConstants::SFX_BUTTON_OUT);
    if (views) views->CloseViewController<InventoryUpgradeViewController>(false);
}

void InventoryUpgradeView::Close() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_OUT);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<InventoryUpgradeViewController>(true);
}

}  // namespace Brisolo::UI
