/*
 * Drives the level selector screen through its life cycle. Opening decides whether the upgrade
 * button shows, the end of the opening animation fills the view with the current restaurant's
 * seasons, and closing removes the rows again.
 */
#include "game/progression/map/LevelSelectorViewController.h"

#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/map/LevelSelectorView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(LevelSelectorViewController) {}

void LevelSelectorViewController::VisitFields(engine::FieldVisitor& v) {
    ViewController::VisitFields(v);
    v.Field("upgradeButton", upgradeButton);
}

void LevelSelectorViewController::OnStart() {
    if (viewContent) levelSelectorView = viewContent->GetComponent<LevelSelectorView>();
}

// Any missing link, from the managers and the profile to the record and the level entry, leaves
// the button hidden.
void LevelSelectorViewController::OnOpen() {
    if (!upgradeButton) return;
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    auto* player = Managers::PlayerManager::GetInstance();
    const Managers::RestaurantSaveData* record =
        restaurants && player && player->IsProfileLoaded()
            ? player->GetRestaurantSaveData(restaurants->CurrentRestaurantId())
            : nullptr;
    // Both indices count from zero: season 0, level 0 is the restaurant's first level.
    const Managers::LevelSaveData* first = record ? record->GetLevelData(0, 0) : nullptr;
    upgradeButton->SetActive(first && first->completed);
}

void LevelSelectorViewController::OnAnimationEnd() {
    // Looks again in case the view was not found in OnStart.
    if (!levelSelectorView && viewContent) levelSelectorView = viewContent->GetComponent<LevelSelectorView>();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (levelSelectorView && restaurants) levelSelectorView->Init(restaurants->GetSeasonData());
}

// Init clears old rows as well, so a second opening does not depend on this call.
void LevelSelectorViewController::OnClose() {
    if (levelSelectorView) levelSelectorView->Clear();
}

}  // namespace Brisolo::UI
