/*
 * Opens and closes the evolution presentation with a zoom and feeds it the current restaurant's
 * completed upgrades. OpenView calls OnOpen, which copies the completed list, clears it in the
 * player's data and hands the copy to the view's Init. CloseView reverses the zoom and restores
 * the scale for the next opening. ArrivalRoutine then decides whether the prestige update runs at
 * once or is left to the upgrade shop.
 */
#include "game/progression/upgrades/UpgradeEvolutionViewController.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/UpgradePopupGate.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/progression/upgrades/UpgradeEvolutionView.h"
#include "game/progression/upgrades/UpgradeShopViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeEvolutionViewController) {}

// The authored scale has to be read before the first animated opening sets it to zero; both the
// zoom in and the reset after closing return to it.
void UpgradeEvolutionViewController::OnAwake() {
    if (viewContent) initialScale = viewContent->transform.localScale;
}

void UpgradeEvolutionViewController::OnStart() {
    if (viewContent) view.Reset(viewContent->GetComponent<UpgradeEvolutionView>());
}

// Returns a copy, so clearing the player's list afterwards does not empty what the caller holds. A
// missing manager or list gives an empty result.
std::vector<Managers::UpgradeInProgresData> UpgradeEvolutionViewController::GetUpgradesCompleted() {
    const auto* player = Managers::PlayerManager::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!player || !restaurants) return {};
    const auto* completed = player->GetUpgradesCompletedList(restaurants->CurrentRestaurantId());
    return completed ? *completed : std::vector<Managers::UpgradeInProgresData>{};
}

void UpgradeEvolutionViewController::OpenView() {
    if (isViewOpenned || !viewContent) return;
    FadeIn();
    viewContent->SetActive(true);
    // It zooms in where it stands rather than sliding there.
    if (contentRect) contentRect->SetAnchoredPosition(initialPosition);
    if (!animated) {
        isViewOpenned = true;
        OnOpen();
        return;
    }
    TakeManagerOpenTween();
    OnStartOpenAnimation();
    viewContent->transform.localScale = {0, 0};
    isViewOpenned = true;
    // The content is filled before the zoom is queued, so the first upgrade's showing time runs
    // alongside the zoom instead of starting after it.
    OnOpen();
    engine::Sequence sequence = engine::Tweens().NewSequence(this);
    sequence.Append(engine::ScaleTo(*viewContent, initialScale, openTweenTime).SetEase(openTweenType));
    sequence.AppendCallback([this] { OnAnimationEnd(); });
}

void UpgradeEvolutionViewController::OnOpen() {
    engine::Log::Info("Opened Evolution View Controller.");
    // Looked up again in case the view is opened before OnStart has found it.
    if (!view && viewContent) view.Reset(viewContent->GetComponent<UpgradeEvolutionView>());
    auto* player = Managers::PlayerManager::GetInstance();
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    const auto completed = GetUpgradesCompleted();
    std::vector<Models::Upgradable> upgradables;
    if (restaurants) upgradables = restaurants->GetUpgradablesData();
    // Must come after the copy above, or there would be nothing to show. Records that the view
    // then skips are gone from the list as well.
    if (player && restaurants) player->ClearUpgradesCompletedList(restaurants->CurrentRestaurantId());
    if (view) view->Init(completed, upgradables);
}

void UpgradeEvolutionViewController::CloseView(bool animatedClose, std::function<void()> callback,
                                               bool closewithDelay) {
    if (!viewContent) return;
    if (!animatedClose) {
        ViewController::CloseView(false, std::move(callback), closewithDelay);
        return;
    }
    TakeManagerCloseTween();
    // Buttons are switched off before the zoom starts, so a press during it cannot set off a
    // second action.
    EnableContentButtons(*viewContent, false);
    engine::Sequence sequence = engine::Tweens().NewSequence(this);
    sequence.AppendCallback([this] { OnStartCloseAnimation(); });
    // A zoom out, without the slide's extra half second.
    sequence.Append(engine::ScaleTo(*viewContent, 0.0f, closeTweenTime).SetEase(closeTweenType));
    sequence.AppendCallback([this, callback = std::move(callback)] {
        EndAnimatedClose(callback);
        // The zoom leaves the content at scale 0, and the unanimated path of OpenView does not set
        // a scale, so without this reset it would open invisible.
        if (viewContent) viewContent->transform.localScale = initialScale;
    });
}

void UpgradeEvolutionViewController::StartArrivalCheck() {
    StartRoutine(ArrivalRoutine());
}

engine::Routine UpgradeEvolutionViewController::ArrivalRoutine() {
    // The frame's wait lets the close settle before the open views are counted.
    co_await engine::NextFrame();
    const ViewManager* views = ViewManager::GetInstance();
    if (!views) co_return;
    if (views->HasAnyViewOpened() || !Managers::UpgradePopupGate::HubAllows()) {
        // With another view open or the hub not allowing it, the update is handed to the shop. The
        // action is assigned, not added, so several arrivals before the shop closes leave a single
        // update; it captures nothing and does not depend on this controller. Without a shop
        // controller no update is arranged.
        if (auto* shop = views->GetViewController<UpgradeShopViewController>()) {
            engine::Log::Info("Prestige update waits for the upgrade shop to close.");
            shop->onPrestigeLevelUPAction = [] { HubPrestigeHooks::RunPrestigeUpdate(); };
        }
        co_return;
    }
    HubPrestigeHooks::RunPrestigeUpdate();
}

}  // namespace Brisolo::UI
