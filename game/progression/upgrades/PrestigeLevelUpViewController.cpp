/*
 * Collects the prestige levels the player is to be rewarded for and shows them one per opening.
 * OnOpen fetches grants only when its own queue is empty, then passes the front one to the view.
 * Closing removes that grant inside the close callback, and while others remain a routine pops the
 * screen again, where OnOpen finds the queue filled and shows the next.
 */
#include "game/progression/upgrades/PrestigeLevelUpViewController.h"

#include "engine/core/Log.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/progression/upgrades/PrestigeLevelUpView.h"

namespace Brisolo::UI {
namespace {

// The restaurant's name in the player's language; its id when it has none.
std::string RestaurantTitle(const std::string& restaurantId) {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    const Models::Text key = restaurants ? restaurants->GetRestaurantNameKey() : Models::Text();
    if (!texts || !key || key->empty()) return restaurantId;
    return texts->GetTextByKey(*key);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PrestigeLevelUpViewController) {
    type.Method("CloseView", &PrestigeLevelUpViewController::CloseView);
}

void PrestigeLevelUpViewController::OnStart() {
    if (viewContent) view.Reset(viewContent->GetComponent<PrestigeLevelUpView>());
}

void PrestigeLevelUpViewController::OnOpen() {
    // Covers an opening that comes before OnStart has found the view.
    if (!view && viewContent) view.Reset(viewContent->GetComponent<PrestigeLevelUpView>());
    if (grantsToShow.empty()) {
        if (auto* player = Managers::PlayerManager::GetInstance()) {
            for (Managers::PrestigeGrant& grant : player->GetRewardsForLevel()) {
                engine::Log::Info("Prestige level {} of {} rewarded: {} coins, {} gems", grant.prestigeLevel,
                                  grant.restaurantId, grant.rewards.softCurrency, grant.rewards.hardCurrency);
                // Effects are queued when the grants are fetched, not when they are shown, so a
                // level waiting for its turn has its effects queued already and a reopening does
                // not queue them twice.
                if (grant.rewards.softCurrency > 0)
                    HubPrestigeHooks::QueueEffect(CollectFXParticlesData(CCollectFXType::SoftCurrency));
                if (grant.rewards.hardCurrency > 0)
                    HubPrestigeHooks::QueueEffect(CollectFXParticlesData(CCollectFXType::HardCurrency));
                grantsToShow.push_back(std::move(grant));
            }
        }
    }
    if (grantsToShow.empty()) {
        // Already paid (the screen asked twice, or the level was paid before a restart): nothing to show.
        engine::Log::Warning("No prestige level to show: every level reached is already rewarded");
        // The base close is called directly, which skips the closing sound and the removal of a
        // grant in CloseShown.
        ViewController::CloseView(false);
        return;
    }
    const Managers::PrestigeGrant& grant = grantsToShow.front();
    if (view) view->Init(RestaurantTitle(grant.restaurantId), grant.prestigeLevel, 0, grant.rewards);
    SoundHook::Play(kSFXLevelUpIn);
}

void PrestigeLevelUpViewController::CloseView() {
    SoundHook::Play(kSFXLevelUpOut);
    CloseShown();
}

void PrestigeLevelUpViewController::CloseShown() {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    engine::Ref<PrestigeLevelUpViewController> self(this);
    // The grant leaves the queue only once the close reports back, so it stays at the front while
    // its screen is up. With levels 2 and 3 queued, the first close removes 2 and reopens for 3;
    // the second removes 3 and starts nothing.
    views->CloseViewController<PrestigeLevelUpViewController>(true, [self] {
        if (!self) return;
        if (!self->grantsToShow.empty()) self->grantsToShow.pop_front();
        if (!self->grantsToShow.empty()) self->StartRoutine(self->OpenNext());
    });
}

engine::Routine PrestigeLevelUpViewController::OpenNext() {
    // The close finishes this frame; the next level reached opens the screen again after it.
    co_await engine::NextFrame();
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<PrestigeLevelUpViewController>();
}

}  // namespace Brisolo::UI
