/*
 * Connects the bonus manager to the screen: Init brings the calendar up to date and hands the day
 * to the view, and Update then feeds it the countdown text. Claims return here and are credited
 * for the day read by the last Init. The video's result passes through the manager first, which
 * decides whether the doubling counts.
 */
#include "game/meta/dailybonus/DailyBonusViewController.h"

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/dailybonus/DailyBonusView.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(DailyBonusViewController) {
    type.Method("Init", &DailyBonusViewController::Init);
    type.Method("ShowVideoAD", &DailyBonusViewController::ShowVideoAD);
}

void DailyBonusViewController::OnAwake() {
    if (viewContent) view = viewContent->GetComponent<DailyBonusView>();
}

void DailyBonusViewController::OnOpen() {
    Init();
}

void DailyBonusViewController::Update() {
    auto* manager = Managers::DailyBonusManager::GetInstance();
    if (!initialised_ || !manager || !view) return;
    view->UpdateCountDown(manager->CountdownText());
}

void DailyBonusViewController::Init() {
    auto* manager = Managers::DailyBonusManager::GetInstance();
    if (!manager) return;
    // Called for its calendar check, with the result unused. It has to come before the index is
    // read, since the check can move the calendar to another day.
    manager->ReceivedTodayBonus();
    initialised_ = true;
    bonusIndex = manager->GetLastBonusIndex();
    if (view) view->Init(bonusIndex);
}

void DailyBonusViewController::CreditDailyReward(bool doubleReward, bool bigPrize) {
    if (auto* manager = Managers::DailyBonusManager::GetInstance())
        manager->CreditDailyReward(bonusIndex, doubleReward, bigPrize);
}

void DailyBonusViewController::ShowVideoAD() {
    auto* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    // The video ends well after the tap, so the callback tests its Ref before using the
    // controller.
    ads->ShowRewardedAD<DailyBonusViewController>(
        [controller = engine::Ref<DailyBonusViewController>(this)](bool rewarded) {
            if (controller) controller->HandleResultAD(rewarded);
        });
}

// The manager is asked only when the video earned its reward. An unfinished video and a doubling
// the manager refuses both end in the give-up popup, and the widgets change only after the manager
// has accepted.
void DailyBonusViewController::HandleResultAD(bool shouldReceiveReward) {
    auto* manager = Managers::DailyBonusManager::GetInstance();
    // A video that comes back after the day was claimed or moved on doubles nothing.
    const bool doubled = shouldReceiveReward && manager && manager->SetDoublePrize();
    engine::Log::Info("Daily bonus video {}", doubled ? "doubles today's reward" : "doubles nothing");
    if (doubled && view) {
        view->MultiplyTodayText(2);
        view->DeactivateButtons();
    }
    if (auto* views = ViewManager::GetInstance())
        views->PopViewController(doubled ? kVideoRewardPopup : kVideoGiveupPopup);
}

}  // namespace Brisolo::UI
