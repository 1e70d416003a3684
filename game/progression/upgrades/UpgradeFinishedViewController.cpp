/*
 * Wires the pop-up's button so that one press closes the pop-up, brings up the evolution
 * presentation and, if the saved prestige level still calls for it, queues the prestige effect for
 * the hub.
 */
#include "game/progression/upgrades/UpgradeFinishedViewController.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/progression/upgrades/UpgradeEvolutionViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeFinishedViewController) {}

ENGINE_REGISTER_COMPONENT(UpgradeFinishedView) {
    type.Method("OpenEvolutionView", &UpgradeFinishedView::OpenEvolutionView);
}

void UpgradeFinishedView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("okButton", okButton);
}

void UpgradeFinishedView::Awake() {
    engine::BindFieldsByName(*this);
    if (!okButton) return;
    // Earlier subscribers are dropped first, so a press runs OpenEvolutionView once.
    okButton->onClick.Clear();
    okButton->onClick.Subscribe(*this, [this] { OpenEvolutionView(); });
}

// The level is read from the current restaurant's save on each call. A missing manager or save
// record counts as no effect wanted.
bool UpgradeFinishedView::PrestigeEffectWanted() {
    auto* player = Managers::PlayerManager::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!player || !restaurants) return false;
    const auto* record = player->GetRestaurantSaveData(restaurants->CurrentRestaurantId());
    return record && record->prestigeLevel <= kLastPrestigeEffectLevel;
}

void UpgradeFinishedView::OpenEvolutionView() {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    // The pop-up's close is requested before the presentation is asked for; without a view manager
    // nothing happens, and no effect is queued either.
    views->CloseViewController<UpgradeFinishedViewController>(true);
    views->PopViewController<UpgradeEvolutionViewController>();
    if (PrestigeEffectWanted()) HubPrestigeHooks::QueuePrestigeEffect();
}

}  // namespace Brisolo::UI
