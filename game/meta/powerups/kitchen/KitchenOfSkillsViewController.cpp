/*
 * Connects the kitchen view to the player and power-up managers and to the map around it. Opening
 * fills the ovens, hides the map's right panel and starts the title, then fills the material bar
 * at once and again after a short delay. A kitchen-wide event refreshes the bar in between.
 * Closing undoes the map change and may lead on to the power-up selection.
 */
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsView.h"
#include "game/meta/powerups/kitchen/TitleCurve.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/map/MapManager.h"

namespace Brisolo::UI {
namespace {

// Held in the current engine's statics, so raisers and subscribers reach the same event without
// needing a controller instance.
struct KitchenStatics {
    engine::Event<> kitchenChanged;
};

}  // namespace

ENGINE_REGISTER_COMPONENT(KitchenOfSkillsViewController) {
    // OnOpen schedules this method by its name, so the two strings have to stay the same.
    type.Method("InitializeMaterialBar", &KitchenOfSkillsViewController::InitializeMaterialBar);
}

engine::Event<>& KitchenOfSkillsViewController::onKitchenOfSkillsChanges() {
    return engine::Engine::Current().GetStatics().Get<KitchenStatics>().kitchenChanged;
}

void KitchenOfSkillsViewController::InitializeReferences() {
    if (viewContent) view.Reset(viewContent->GetComponent<KitchenOfSkillsView>());
}

void KitchenOfSkillsViewController::OnStart() {
    InitializeReferences();
    onKitchenOfSkillsChanges().Subscribe(*this, [this] { InitializeMaterialBar(); });
}

void KitchenOfSkillsViewController::OnOpen() {
    // Covers an opening where the view has not been found yet; the steps below depend on it.
    if (!view) InitializeReferences();
    UpdateOvensStates();
    if (auto* map = Managers::MapManager::GetInstance()) {
        // Read before the panel is hidden, as afterwards it would look inactive. A panel that was
        // already off is then not switched on by closing.
        mapPanelsHidden_ = map->rightPanelHUD && map->rightPanelHUD->activeSelf();
        map->RightHud(false);
    }
    if (view) view->OpenView();
    InitializeMaterialBar();
    Invoke("InitializeMaterialBar", kMaterialBarRefreshDelay);
}

// Does nothing until the view, the oven records and the power-up manager are all present.
void KitchenOfSkillsViewController::UpdateOvensStates() {
    auto* player = Managers::PlayerManager::GetInstance();
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    if (!view || !player || !player->powerUpOvenDatas || !powerUps) return;
    view->UpdateOvensStates(*player->powerUpOvenDatas, powerUps->GetPowerUpOvenUnlockPrices());
}

void KitchenOfSkillsViewController::OnClose() {
    // CloseView also resets the title; doing it here covers a close that did not come through that
    // method.
    if (view && view->textWarper) view->textWarper->ResetCurve();
    // The map's side panels that the kitchen hid come back with the map.
    if (auto* map = Managers::MapManager::GetInstance(); map && mapPanelsHidden_) map->RightHud(true);
    mapPanelsHidden_ = false;
    if (openPowerUpSelectionOnclose) {
        // Cleared before the selection view is requested, so one request opens it just once.
        openPowerUpSelectionOnclose = false;
        if (ViewManager* views = ViewManager::GetInstance())
            views->PopViewController(ViewType(kPowerUpSelectionView));
    }
    StopAllRoutines();
}

void KitchenOfSkillsViewController::InitializeMaterialBar() {
    const auto* player = Managers::PlayerManager::GetInstance();
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    if (!view || !player || !player->powerUpPlayerData || !powerUps) return;
    const auto& record = *player->powerUpPlayerData;
    // The limits start at entry 0 for one slot, hence the minus one: 3 unlocked slots read entry
    // 2.
    const std::int32_t maximum = powerUps->GetMaterialLimit(record.currentUnlockedSlotsAmount - 1);
    if (view->materialAmountText)
        view->materialAmountText->SetText(
            fmt::format(fmt::runtime(KitchenOfSkillsView::AMOUNT_FORMAT), record.materialQtt, maximum));
    // Takes the count without the minus one, because here it is the index of the next slot to buy.
    view->UpdateMaterialSlots(record.currentUnlockedSlotsAmount);
}

}  // namespace Brisolo::UI
