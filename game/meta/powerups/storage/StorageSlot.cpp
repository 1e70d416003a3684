/*
 * Draws one storage slot and starts the purchase of a new one. StorageView drives it:
 * LoadAmountData takes this slot's part of the total, and SetSlotState chooses which objects are
 * shown. The add button opens the gem confirmation, whose action returns through AddSlot to
 * StorageView::EnableNewSlot, where the saved count and not this slot decides which slot opens.
 */
#include "game/meta/powerups/storage/StorageSlot.h"
#include "game/frame/widgets/ButtonWiring.h"

#include <algorithm>

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/storage/ConfirmationPopUpData.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpViewController.h"
#include "game/meta/powerups/storage/StorageView.h"

namespace Brisolo::UI {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(StorageSlot) {
    type.Method("OpenConfirmationPopupForNewSlot", &StorageSlot::OpenConfirmationPopupForNewSlot);
}

void StorageSlot::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("storageIcon", storageIcon);
    visitor.Field("amountText", amountText);
    visitor.Field("lockedState", lockedState);
    visitor.Field("AvailableState", AvailableState);
    visitor.Field("fullState", fullState);
    visitor.Field("notFullState", notFullState);
    visitor.Field("amountHolder", amountHolder);
    visitor.Field("maxIngredientAmount", data.maxIngredientAmount);
    visitor.Field("addSlotButton", addSlotButton);
    visitor.Field("storageView", storageView);
}

void StorageSlot::Awake() {
    engine::BindFieldsByName(*this, {"storageView"});
}

void StorageSlot::Start() {
    WireButton(*this, addSlotButton, [this] { OpenConfirmationPopupForNewSlot(); });
}

std::int32_t StorageSlot::LoadAmountData(std::int32_t amount) {
    // Fullness is judged on the amount offered, before clamping. With a maximum of 10, an offer of
    // 14 keeps 10 and is full, 10 is also full, and 4 keeps 4 and is not; a negative offer keeps
    // 0. The authored maximum must not be negative, since std::clamp needs its lower bound to be
    // no greater than its upper one.
    const bool full = amount >= data.maxIngredientAmount;
    data.ingredientAmount = std::clamp(amount, 0, data.maxIngredientAmount);
    if (amountText) amountText->SetText(std::to_string(data.ingredientAmount));
    SetSlotFull(full);
    return data.ingredientAmount;
}

void StorageSlot::SetSlotFull(bool value) {
    data.isFull = value;
    Show(fullState, value);
    Show(notFullState, !value);
}

// A state other than the two handled below is only recorded; the objects on screen stay as they
// were.
void StorageSlot::SetSlotState(SecretIngredientSlotData::slotState state) {
    using S = SecretIngredientSlotData::slotState;
    data.currentState = state;
    if (state == S::Unlocked) {
        Show(amountHolder, true);
        Show(lockedState, false);
        Show(AvailableState, false);
        setLockedSpriteColor(false);
        // Redraws the full or not full object from the flag left by the last LoadAmountData, so
        // unlocking needs no new amount.
        SetSlotFull(data.isFull);
    } else if (state == S::AvailableToUnlock) {
        Show(AvailableState, true);
        setLockedSpriteColor(false);
        Show(amountHolder, false);
    }
}

void StorageSlot::OpenConfirmationPopupForNewSlot() {
    PlayPowerUpSound("kSFXButtonIn");
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    const SecretIngredientSlotData* config = powerUps ? powerUps->GetIngredientSlotConfig() : nullptr;
    if (!config) return;
    // The action runs later, when the player confirms, so it holds a Ref that it can test at that
    // point instead of a bare this pointer.
    engine::Ref<StorageSlot> self(this);
    ConfirmationPopUpData request{.ConfirmationAction =
                                      [self] {
                                          if (self) self->AddSlot();
                                      },
                                  .value = config->slotUnlockPrice,
                                  .textKey = kSlotUnlockTextKey};
    // The price is only carried in the request; the confirmation popup takes the gems. Without a
    // view manager nothing opens and nothing is charged.
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<PurchaseConfirmationPopUpViewController>(std::move(request));
}

void StorageSlot::AddSlot() {
    if (storageView) storageView->EnableNewSlot();
}

void StorageSlot::EnableDisableButton(bool enable) {
    if (addSlotButton) addSlotButton->gameObject().SetActive(enable);
}

void StorageSlot::setLockedSpriteColor(bool locked) {
    if (!storageIcon) return;
    // The same factor on red, green and blue darkens the icon to a third without shifting its hue,
    // and alpha stays at 1.
    const float shade = locked ? 1.0f / 3 : 1.0f;
    storageIcon->color = engine::Color{shade, shade, shade, 1};
}

}  // namespace Brisolo::UI
