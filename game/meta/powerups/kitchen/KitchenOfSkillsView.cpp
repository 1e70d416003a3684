/*
 * Shows the player's power-up record on the kitchen's widgets and keeps the ingredient header in
 * step with it. Start subscribes to the material and kitchen events, then lays out the storage,
 * which writes the capacity back into the record. Later events only redraw the header and spread
 * the total over the slots. Oven records and prices are passed in by the controller and matched to
 * the ovens by index.
 */
#include "game/meta/powerups/kitchen/KitchenOfSkillsView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/kitchen/SkillOven.h"
#include "game/meta/powerups/kitchen/TitleCurve.h"
#include "game/meta/powerups/recipes/SkillBoardsHolder.h"
#include "game/meta/powerups/storage/StorageBoardView.h"
#include "game/meta/powerups/storage/StorageSlot.h"
#include "game/meta/powerups/storage/StorageView.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

// Points into the player manager's own record, so writes through it change the live data; null
// when either is missing.
Managers::PowerUpPlayerData* PowerUpRecord() {
    auto* player = Managers::PlayerManager::GetInstance();
    return player && player->powerUpPlayerData ? &*player->powerUpPlayerData : nullptr;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(KitchenOfSkillsView) {
    type.Method("CloseView", &KitchenOfSkillsView::CloseView);
}

void KitchenOfSkillsView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("materialAmountText", materialAmountText);
    visitor.Field("closeButton", closeButton);
    visitor.Field("textWarper", textWarper);
    visitor.Field("materialUpgrades", materialUpgrades);
    visitor.Field("skillOvens", skillOvens);
    visitor.Field("storageBoard", storageBoard);
    visitor.Field("storageView", storageView);
    visitor.Field("skillBoardsHolder", skillBoardsHolder);
}

void KitchenOfSkillsView::Awake() {
    engine::BindFieldsByName(*this);
}

void KitchenOfSkillsView::Start() {
    WireButton(*this, closeButton, [this] { CloseView(); });
    if (auto* player = Managers::PlayerManager::GetInstance())
        player->OnIncreaseMaterialAmount.Subscribe(*this, [this] { UpdateIngredientAmountText(); });
    // A slot purchase and a recipe start change the total or the capacity too.
    KitchenOfSkillsViewController::onKitchenOfSkillsChanges().Subscribe(
        *this, [this] { UpdateIngredientAmountText(); });
    LayOutStorage();
}

void KitchenOfSkillsView::LayOutStorage() {
    auto* record = PowerUpRecord();
    if (!record || !storageView) return;
    // A record with 0 unlocked slots is laid out as if it had one, though the stored count itself
    // is not raised.
    const std::int32_t unlocked = std::max(1, record->currentUnlockedSlotsAmount);
    storageView->EnableSlotsByAmount(unlocked);
    // Has to be stored before the header is refreshed, because the header prints the limit from
    // the record. With 7 ingredients and a limit of 12 it reads 7/12.
    record->currentMaterialLimit = storageView->CapacityOf(unlocked);
    UpdateIngredientAmountText();
}

void KitchenOfSkillsView::UpdateIngredientAmountText() {
    const auto* record = PowerUpRecord();
    if (!record) return;
    if (storageBoard)
        storageBoard->SetIngredientAmountText(
            fmt::format("{}/{}", record->materialQtt, record->currentMaterialLimit));
    if (storageView) storageView->SetCurrentTotalIngredientAmount(record->materialQtt);
}

void KitchenOfSkillsView::CloseView() {
    // The curve started in OpenView is undone before the view is asked to close.
    if (textWarper) textWarper->ResetCurve();
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<KitchenOfSkillsViewController>(false);
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
}

// The recipe boards are refreshed on each call, so recipes unlocked since the last opening are
// picked up.
void KitchenOfSkillsView::OpenView() {
    if (textWarper) textWarper->StartCurve();
    if (skillBoardsHolder) skillBoardsHolder->UpdateUnlockedSkillsData();
}

// The records are taken by mutable reference and each oven is handed its own entry, not a copy
// made here.
void KitchenOfSkillsView::UpdateOvensStates(std::vector<Managers::PowerUpOvenData>& ovenDatas,
                                            const std::vector<PowerUpOvenUnlockPrice>& prices) {
    // A mismatch is logged but does not stop the update; the loop below copes with short lists.
    if (ovenDatas.size() < skillOvens.size() || prices.size() < skillOvens.size())
        engine::Log::Error("[Kitchen] {} ovens shown with {} records and {} prices", skillOvens.size(),
                           ovenDatas.size(), prices.size());
    // Ovens beyond the records are left untouched, and those beyond the prices get a null price.
    // With 4 ovens, 4 records and 3 prices, the oven at index 3 is set up without one.
    for (std::size_t i = 0; i < skillOvens.size() && i < ovenDatas.size(); ++i)
        if (skillOvens[i]) skillOvens[i]->InitOnState(ovenDatas[i], i < prices.size() ? &prices[i] : nullptr);
}

void KitchenOfSkillsView::ToggleExitButtonInteractable(bool value) {
    if (closeButton) closeButton->interactable = value;
}

// All add buttons go off first, so the one shown for the previous count does not linger. With 2
// slots unlocked, index 2 (the third slot) gets the button; once the count reaches the list's
// size, no slot does.
void KitchenOfSkillsView::UpdateMaterialSlots(std::int32_t unlockedSlots) {
    for (const auto& slot : materialUpgrades)
        if (slot) slot->EnableDisableButton(false);
    if (unlockedSlots >= 0 && unlockedSlots < static_cast<std::int32_t>(materialUpgrades.size()))
        if (const auto& slot = materialUpgrades[static_cast<std::size_t>(unlockedSlots)])
            slot->EnableDisableButton(true);
}

}  // namespace Brisolo::UI
