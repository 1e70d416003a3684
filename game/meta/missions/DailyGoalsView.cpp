/*
 * Shows the state of the daily missions and of the mystery box they lead to, along with the
 * player's coins and gems. CheckBigPrizeButton chooses between the locked look, the collect button
 * and the progress bar, reading the states the mission boxes have written into their mission data.
 * The controller feeds the countdown and calls ResetCountDownBox when the missions renew. Taking
 * the mystery box hands over to the reward popup and closes this screen.
 */
#include "game/meta/missions/DailyGoalsView.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/CountdownText.h"
#include "game/meta/missions/DailyGoalsViewController.h"
#include "game/meta/missions/MissionBigPrizeViewController.h"
#include "game/meta/missions/MissionDisplay.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DailyGoalsView) {
    type.Method("GetBigPrize", &DailyGoalsView::GetBigPrize);
    type.Method("CloseView", &DailyGoalsView::CloseView);
}

void DailyGoalsView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("lockedComponents", lockedComponents);
    visitor.Field("unlockedComponents", unlockedComponents);
    visitor.Field("countDownTitleText", countDownTitleText);
    visitor.Field("countDownText", countDownText);
    visitor.Field("closeButton", closeButton);
    visitor.Field("collectButton", collectButton);
    visitor.Field("boxes", boxes);
    visitor.Field("bigPrizeActiveObject", bigPrizeActiveObject);
    visitor.Field("bigPrizeInactiveObject", bigPrizeInactiveObject);
    visitor.Field("prizesAmountObject", prizesAmountObject);
    visitor.Field("prizesAmountSlider", prizesAmountSlider);
    visitor.Field("prizeAmountText", prizeAmountText);
    visitor.Field("scText", scText);
    visitor.Field("hcText", hcText);
}

void DailyGoalsView::Awake() {
    engine::BindFieldsByName(*this);
}

void DailyGoalsView::Start() {
    if (closeButton) closeButton->onClick.Subscribe(*this, [this] { CloseView(); });
    if (collectButton) collectButton->onClick.Subscribe(*this, [this] { GetBigPrize(); });
    // The first display sets the amounts at once; later economy changes give the displays a new
    // goal to count towards.
    ShowWallet(false);
    Managers::PlayerEconomyManager::onEconomyChangeDelegate().Subscribe(*this, [this] { ShowWallet(true); });
}

void DailyGoalsView::ShowWallet(bool counting) {
    const auto* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->playerData) return;
    const int coins = player->playerData->scAmount;
    const int gems = player->playerData->hcAmount;
    if (scText) counting ? scText->SetNewAmountGoal(coins) : scText->SetAmountText(coins);
    if (hcText) counting ? hcText->SetNewAmountGoal(gems) : hcText->SetAmountText(gems);
}

// Reads missionBoxState, which DailyMissionBox::UpdateState writes, so the boxes have to be
// refreshed before this runs. With states Collected, Collected and Done the progress bar stays;
// once the third turns Collected the collect button takes its place. A mystery box already taken
// locks the screen and skips that choice.
void DailyGoalsView::CheckBigPrizeButton() {
    if (boxes.empty()) return;
    const auto* missions = Managers::MissionManager::GetInstance();
    if (missions && missions->GetBigPrizeCollected()) {
        LockPopup(true);
        return;
    }
    LockPopup(false);
    bool allCollected = true;
    for (const engine::Ref<DailyMissionBox>& box : boxes) {
        const Managers::MissionData* data = box ? box->GetMissionData() : nullptr;
        if (data && data->missionBoxState != Managers::MissionBoxState::Collected) allCollected = false;
    }
    ShowCollectButton(allCollected);
}

void DailyGoalsView::LockPopup(bool locked) {
    Show(lockedComponents, locked);
    Show(unlockedComponents, !locked);
}

// The collect button and the progress display exclude each other, so one flag drives both. The
// progress is worked out again only when it is about to be seen.
void DailyGoalsView::ShowCollectButton(bool shown) {
    if (collectButton) collectButton->gameObject().SetActive(shown);
    Show(bigPrizeActiveObject, shown);
    Show(bigPrizeInactiveObject, !shown);
    Show(prizesAmountObject, !shown);
    if (!shown) UpdateMissionTotalAmount();
}

void DailyGoalsView::UpdateMissionTotalAmount() {
    auto* missions = Managers::MissionManager::GetInstance();
    const std::vector<Managers::MissionData>* list = missions ? missions->GetMissionsData() : nullptr;
    if (!list) return;
    const MissionDisplay::MysteryBoxProgress progress = MissionDisplay::MysteryBox(*list);
    // Sets the bar without raising its change event, because this is a display update and not the
    // player's input.
    if (prizesAmountSlider) prizesAmountSlider->SetValueWithoutNotify(progress.slider);
    if (prizeAmountText) prizeAmountText->SetText(progress.text);
}

// Expects the missions to be renewed already: hiding the collect button also refreshes the
// progress, which is read from the manager's current list. Clearing the collected flag lets the
// next CheckBigPrizeButton unlock the screen.
void DailyGoalsView::ResetCountDownBox() {
    ShowCollectButton(false);
    if (auto* missions = Managers::MissionManager::GetInstance()) missions->SetBigPrizeCollected(false);
    if (countDownTitleText) countDownTitleText->UpdateText(kTimeRemainingLocaleKey);
}

void DailyGoalsView::UpdateGoalsCountDown(engine::TimeSpan timeLeft) {
    if (countDownText) countDownText->SetText(CountdownText(timeLeft));
}

// Hides the collect button first, so it cannot be tapped again while the screen closes. Nothing is
// credited here; the popup takes over from its Init.
void DailyGoalsView::GetBigPrize() {
    SoundHook::Play("kSFXButtonIn");
    ShowCollectButton(false);
    if (countDownTitleText) countDownTitleText->UpdateText(kTimesToNewLocaleKey);
    if (auto* views = ViewManager::GetInstance()) {
        // The popup is opened first and then looked up by type to be initialised; without an
        // instance Init is skipped and this screen still closes.
        views->PopViewController(ViewType::Of<MissionBigPrizeViewController>());
        if (auto* popup = views->GetViewController<MissionBigPrizeViewController>()) popup->Init();
    }
    CloseView();
}

void DailyGoalsView::CloseView() {
    SoundHook::Play("kSFXButtonIn");
    if (auto* views = ViewManager::GetInstance())
        views->CloseViewController(ViewType::Of<DailyGoalsViewController>());
}

}  // namespace Brisolo::UI
