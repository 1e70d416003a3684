/*
 * Drives the daily bonus screen's widgets from what the bonus manager reports and passes claims on
 * to the screen's controller. Init takes the current day, fills the boxes and settles which
 * buttons show; the claims, the close button and the video button then act on that day. The
 * calendar, the amounts and a waiting doubling stay in the manager, and the button states are
 * worked out from it again on each Init. Managers, controllers and widgets are tested before use,
 * so an unbound widget just goes without its update.
 */
#include "game/meta/dailybonus/DailyBonusView.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/dailybonus/DailyBonusViewController.h"

namespace Brisolo::UI {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// The layout's claim buttons reach these methods by name, so a renamed string has to be changed in
// the layout too.
ENGINE_REGISTER_COMPONENT(DailyBonusView) {
    type.Method("GetReward", &DailyBonusView::GetReward);
    type.Method("GetDoubleReward", &DailyBonusView::GetDoubleReward);
    type.Method("GetBigPrizeReward", &DailyBonusView::GetBigPrizeReward);
    type.Method("CloseWindow", &DailyBonusView::CloseWindow);
}

void DailyBonusView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("nextPrizeText", nextPrizeText);
    visitor.Field("noPrizeText", noPrizeText);
    visitor.Field("closeButton", closeButton);
    visitor.Field("doublePrizeButton", doublePrizeButton);
    visitor.Field("onlyClaimButton", onlyClaimButton);
    visitor.Field("claimButton", claimButton);
    visitor.Field("doublePrizeObjectButton", doublePrizeObjectButton);
    visitor.Field("prizesBoxes", prizesBoxes);
    visitor.Field("rewardedVideoButton", rewardedVideoButton);
}

void DailyBonusView::Awake() {
    engine::BindFieldsByName(*this);
}

void DailyBonusView::Start() {
    if (closeButton) closeButton->onClick.Subscribe(*this, [this] { CloseWindow(); });
    if (rewardedVideoButton) {
        // The controller is looked up at the click, so the listener captures nothing that could go
        // stale.
        rewardedVideoButton->AddActionOnClickListener(
            [] {
                SoundHook::Play("kSFXButtonIn");
                if (auto* views = ViewManager::GetInstance())
                    if (auto* controller = views->GetViewController<DailyBonusViewController>())
                        controller->ShowVideoAD();
            },
            {});
    }
}

void DailyBonusView::Init(std::int32_t prizeIndex) {
    todayIndex = prizeIndex;
    engine::Log::Info("Daily bonus open on day {}", todayIndex + 1);
    auto* manager = Managers::DailyBonusManager::GetInstance();
    if (!manager) return;
    // A box's position is also its calendar index. A position without a box or without an authored
    // reward is skipped and keeps the look it had.
    for (std::size_t i = 0; i < prizesBoxes.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i);
        const std::optional<DailyBonusReward> reward = manager->GetDailyBonusByIndex(position);
        if (!prizesBoxes[i] || !reward) continue;
        const DailyBonusBoxStatus status = manager->CalcBoxStatus(position, todayIndex);
        prizesBoxes[i]->Init(status, *reward,
                             position == todayIndex && status == DailyBonusBoxStatus::Tomorrow);
    }
    // A video watched earlier today still doubles the claim: show it so.
    if (manager->HasDoublePrize()) {
        MultiplyTodayText(2);
        DeactivateButtons();
    }
    // Runs last and sets the video button from HasDoublePrize again, so after a watched video that
    // button still ends up off.
    ActivateButtons();
}

// Picks between the claim buttons and the nothing-to-claim text. With a claimable reward, index 3
// (day 4) shows the plain claim and the doubling offer, while index 4 shows the big-prize claim
// alone. IsTodayClaimable runs the calendar check, so this call can itself move the calendar.
void DailyBonusView::ActivateButtons() {
    auto* manager = Managers::DailyBonusManager::GetInstance();
    if (doublePrizeButton) doublePrizeButton->interactable = !(manager && manager->HasDoublePrize());
    if (closeButton) {
        closeButton->interactable = true;
        closeButton->gameObject().SetActive(true);
    }
    const bool claimable = manager && manager->IsTodayClaimable();
    const bool lastDay = todayIndex >= Managers::DailyBonusManager::kLastBonusIndex;
    Show(onlyClaimButton, claimable && !lastDay);
    Show(doublePrizeObjectButton, claimable && !lastDay);
    Show(claimButton, claimable && lastDay);
    Show(noPrizeText, !claimable);
}

// Credits before closing, through the controller because it holds the day index to pay. The screen
// closes even when the manager credits nothing.
void DailyBonusView::Claim(bool doubleReward, bool bigPrize) {
    if (auto* views = ViewManager::GetInstance())
        if (auto* controller = views->GetViewController<DailyBonusViewController>())
            controller->CreditDailyReward(doubleReward, bigPrize);
    CloseView();
}

void DailyBonusView::GetReward() {
    Claim(false, false);
}

void DailyBonusView::GetDoubleReward() {
    Claim(true, false);
}

void DailyBonusView::GetBigPrizeReward() {
    Claim(false, true);
}

void DailyBonusView::CloseView() {
    SoundHook::Play(kSFXDailyClaim);
    if (auto* views = ViewManager::GetInstance())
        views->CloseViewController(ViewType::Of<DailyBonusViewController>());
}

void DailyBonusView::CloseWindow() {
    SoundHook::Play("kSFXButtonIn");
    StartRoutine(CloseWithCheck());
}

// Shows the check for 0.5 seconds, closes the screen, then takes the check off 2 seconds later so
// that it does not remain for the next opening. The box is looked up again after the waits because
// Init may have changed the day meanwhile.
engine::Routine DailyBonusView::CloseWithCheck() {
    DailyBonusBox* today = TodayBox();
    if (today) today->ShowTodayGreenCheck(true);
    co_await engine::Seconds(kCheckBeforeClose);
    CloseView();
    co_await engine::Seconds(kCheckAfterClose);
    if ((today = TodayBox())) today->ShowTodayGreenCheck(false);
}

// The cast to an unsigned type makes one bound check enough: an index of -1 becomes a huge number
// and gives null, as does an index past the last box.
DailyBonusBox* DailyBonusView::TodayBox() const {
    const auto index = static_cast<std::size_t>(todayIndex);
    return index < prizesBoxes.size() ? prizesBoxes[index].Get() : nullptr;
}

void DailyBonusView::MultiplyTodayText(int multiplier) {
    if (DailyBonusBox* today = TodayBox()) today->MultiplyTodayText(multiplier);
}

void DailyBonusView::DeactivateButtons() {
    if (doublePrizeButton) doublePrizeButton->interactable = false;
}

void DailyBonusView::UpdateCountDown(const std::string& time) {
    if (!nextPrizeText) return;
    // A reward waiting to be claimed needs no countdown.
    auto* manager = Managers::DailyBonusManager::GetInstance();
    nextPrizeText->gameObject().SetActive(!(manager && manager->IsTodayClaimable()));
    // This runs every frame, so the locale key is set only when it differs; after that just the
    // time parameter changes.
    if (nextPrizeText->Key() != dailyCountdownLocaleKey) nextPrizeText->UpdateText(dailyCountdownLocaleKey);
    nextPrizeText->ChangeParameter(countdown, time);
}

}  // namespace Brisolo::UI
