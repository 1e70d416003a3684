/*
 * Drives the upgrade shop screen through its opening, animations and closing, and decides whether
 * its tutorial should play. OnOpen reads the opening parameter, fills the view with the ordered
 * upgrades and then starts the tutorial or jumps to the requested item. OnClose undoes this and
 * runs the actions left for it. The view is looked up on first use and kept in a reference, so
 * handlers test it for null.
 */
#include "game/progression/upgrades/UpgradeShopViewController.h"

#include "game/frame/config/GameConstants.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/StationRefresh.h"
#include "game/progression/upgrades/UpgradeShopView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeShopViewController) {}

UpgradeShopView* UpgradeShopViewController::View() {
    if (!upgradeShopView && viewContent) upgradeShopView.Reset(viewContent->GetComponent<UpgradeShopView>());
    return upgradeShopView.Get();
}

void UpgradeShopViewController::OnStart() {
    if (UpgradeShopView* view = View()) {
        view->CreateObjects();
        view->ShowHideCoins(false);
    }
}

// Finished upgrades are checked before the list is read, so the list handed to the view is fetched
// after that check. When the tutorial plays, an item passed as parameter is ignored.
void UpgradeShopViewController::OnOpen() {
    auto* player = Managers::PlayerManager::GetInstance();
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    UpgradeShopView* view = View();
    if (player) player->CheckForCompletedUpgrades();
    // Cleared first, so an opening without an action cannot run one kept from an earlier opening.
    // The pointer form of any_cast gives null for another type or an empty parameter.
    onCloseAction = nullptr;
    if (auto* action = std::any_cast<std::function<void()>>(&parameter)) onCloseAction = *action;
    if (!restaurants || !view) return;
    upgrades = restaurants->GetUpgradablesDataOrdered();
    view->Init(upgrades);
    if (HasTutorialToPlay()) {
        view->PlayTutorial();
        return;
    }
    if (const auto* item = std::any_cast<Models::Upgradable>(&parameter); item && item->key)
        view->ChangeToSectionAndUpgrade(*item);
}

void UpgradeShopViewController::OnAnimationEnd() {
    if (UpgradeShopView* view = View()) view->ShowHideCoins(true);
}

void UpgradeShopViewController::OnStartCloseAnimation() {
    if (UpgradeShopView* view = View()) view->ShowHideCoins(false);
}

void UpgradeShopViewController::OnClose() {
    if (UpgradeShopView* view = View()) view->ResetValues();
    // The field is emptied before the call, so the action runs once and may itself set a new one.
    if (auto action = std::exchange(onCloseAction, nullptr)) action();
    if (auto action = std::exchange(onPrestigeLevelUPAction, nullptr)) action();
    // Saved after both actions, so changes they make to the player's data precede the save.
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
    Managers::StationRefresh::Raise();
}

}  // namespace Brisolo::UI

namespace Brisolo::UI {

bool UpgradeShopViewController::HasTutorialToPlay() {
    auto* player = Managers::PlayerManager::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!player || !player->playerData || !restaurants) return false;
    const std::string restaurantId = restaurants->CurrentRestaurantId();
    if (restaurantId != GameConstants::RESTAURANT_COFFEE_SHOP || player->playerData->upgradeTutorialComplete)
        return false;
    const auto* record = player->GetRestaurantSaveData(restaurantId);
    // A missing record means no tutorial, while a record whose upgrade data is absent or empty
    // means yes.
    return record && (!record->upgradeSaveData || record->upgradeSaveData->empty());
}

bool UpgradeShopViewController::IsTutorialActive() {
    const ViewManager* views = ViewManager::GetInstance();
    auto* shop = views ? views->GetViewController<UpgradeShopViewController>() : nullptr;
    return shop && shop->View() && shop->View()->TutorialActive;
}

}  // namespace Brisolo::UI
