/*
 * Shows a price and runs a purchase that arrives as a callback, so the popup needs no knowledge of
 * what is bought. The controller fills popUpData and then calls WriteDescription, in that order,
 * because the text is built from the stored request. Confirming pays, runs the callback and
 * closes; the cancel and close buttons only close.
 */
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpViewController.h"
#include "game/meta/powerups/storage/StorageSlot.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PurchaseConfirmationPopUpView) {
    type.Method("ConfirmPuchase", &PurchaseConfirmationPopUpView::ConfirmPuchase);
    type.Method("Close", &PurchaseConfirmationPopUpView::Close);
}

void PurchaseConfirmationPopUpView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("popUpText", popUpText);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("confirmationButton", confirmationButton);
    visitor.Field("cancelButton", cancelButton);
    visitor.Field("closeButton", closeButton);
}

void PurchaseConfirmationPopUpView::Awake() {
    engine::BindFieldsByName(*this);
}

void PurchaseConfirmationPopUpView::Start() {
    WireButton(*this, confirmationButton, [this] { ConfirmPuchase(); });
    WireButton(*this, cancelButton, [this] { Close(); });
    WireButton(*this, closeButton, [this] { Close(); });
}

void PurchaseConfirmationPopUpView::WriteDescription() {
    if (!descriptionText) return;
    const std::string key = popUpData.textKey.empty() ? StorageSlot::kSlotUnlockTextKey : popUpData.textKey;
    descriptionText->UpdateText(key, {std::to_string(popUpData.value)});
}

void PurchaseConfirmationPopUpView::ConfirmPuchase() {
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    // Returning here leaves the popup and its request in place, so the player can confirm again
    // once there are enough gems.
    if (!economy || !economy->CheckCurrency(0, popUpData.value)) return;  // the shop is open above
    // The price is taken before the action because the action may save the profile, as
    // StorageView::EnableNewSlot does. The action must not charge again.
    economy->RemoveHC(popUpData.value);
    PlayPowerUpSound("kSFXShopBuy");
    // Calling an empty std::function throws, so a request without an action is simply paid and
    // closed.
    if (popUpData.ConfirmationAction) popUpData.ConfirmationAction();
    Close();
}

void PurchaseConfirmationPopUpView::Close() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PurchaseConfirmationPopUpViewController>(true);
}

}  // namespace Brisolo::UI
