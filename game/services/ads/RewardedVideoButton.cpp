/*
 * Turns a press into the owning screen's action and shows whether a rewarded video is there to
 * watch. Two states gate a press: the button's interactable flag, which follows availability, and
 * bouncingFlag, which PerformClick checks and lowers itself. The manager's events and the check in
 * OnEnable both end in SetLive, which keeps the button, its opacity and its animators in step. A
 * press dims the button the same way and starts the wait that lifts the guard.
 */
#include "game/services/ads/RewardedVideoButton.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Reachability.h"
#include "game/frame/popups/ErrorManager.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::UI::Buttons {
ENGINE_REGISTER_COMPONENT(RewardedVideoButton) {
    type.Method("PerformClick", &RewardedVideoButton::PerformClick);
}

void RewardedVideoButton::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("activeOnClick", activeOnClick);
}

void RewardedVideoButton::Awake() {
    canvasGroup.Reset(gameObject().GetComponentInChildren<engine::FadingGroup>(true));
    button.Reset(gameObject().GetComponentInChildren<engine::Button>(true));
    animators.clear();
    for (engine::Animator* animator : gameObject().GetComponentsInChildren<engine::Animator>(true))
        animators.emplace_back(animator);
}

void RewardedVideoButton::OnEnable() {
    // A guard still up from a press just before the button was hidden (its wait died with the
    // hiding) would otherwise keep the button dead for good.
    bouncingFlag = true;
    ShowAvailability();
}

void RewardedVideoButton::Start() {
    // Layout listeners would run beside the press rules; the button's clicks are ours alone.
    if (button) {
        button->onClick.Clear();
        button->onClick.Subscribe(*this, [this] { PerformClick(); });
    }
    if (Managers::AdvertisementManager* ads = Managers::AdvertisementManager::GetInstance()) {
        // These handlers leave bouncingFlag alone, so an event soon after a press may light the
        // button while PerformClick still ignores presses.
        ads->onRewardedVideoAdRewardedEventIsAvailable.Subscribe(*this, [this] { SetButtonAsActive(); });
        ads->onRewardedVideoAdRewardedEventIsNotAvailable.Subscribe(*this, [this] { SetButtonAsInactive(); });
    }
}

void RewardedVideoButton::AddActionOnClickListener(std::function<void()> onClick,
                                                   std::function<void()> onNetworkNotReachable) {
    actionOnClick = std::move(onClick);
    ActionOnNetworkNotReachable = std::move(onNetworkNotReachable);
}

void RewardedVideoButton::SetButtonAsActive() {
    SetLive(true);
}

void RewardedVideoButton::SetButtonAsInactive() {
    SetLive(false);
}

void RewardedVideoButton::SetLive(bool live) {
    if (button) button->interactable = live;
    if (canvasGroup) canvasGroup->alpha = live ? 1.0f : kDimmedAlpha;
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (animator) animator->speed = live ? 1.0f : 0.0f;
    }
}

void RewardedVideoButton::ShowAvailability() {
    const Managers::AdvertisementManager* ads = Managers::AdvertisementManager::GetInstance();
    // Without an advertisement manager the button counts as having no video and is dimmed.
    SetLive(ads && ads->IsRewardedVideoAvailable());
}

void RewardedVideoButton::PerformClick() {
    if (!bouncingFlag) return;
    bouncingFlag = false;
    SetButtonAsInactive();
    // Started ahead of the reachability check, so the early return below also gets its guard
    // lifted.
    StartRoutine(ReleaseBounceGuard());

    const auto* reachability = engine::Engine::Current().Service<engine::Reachability>();
    // A missing reachability service counts as being online.
    if (reachability && !reachability->IsReachable()) {
        if (ActionOnNetworkNotReachable) ActionOnNetworkNotReachable();
        if (Managers::ErrorManager* errors = Managers::ErrorManager::GetInstance()) errors->ShowError();
        return;
    }
    if (actionOnClick) actionOnClick();
    // Runs after the action, so it wins over a dimming done there. The guard is still down: a
    // press 0.4 seconds later is ignored, one after 1.2 seconds is taken.
    if (activeOnClick) SetButtonAsActive();
}

engine::Routine RewardedVideoButton::ReleaseBounceGuard() {
    co_await engine::Seconds(BOUNCE_TIME);
    bouncingFlag = true;
}

}  // namespace Brisolo::UI::Buttons
