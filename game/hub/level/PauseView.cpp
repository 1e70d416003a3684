/*
 * Drives the pause screen: two audio switches, a continue button, and one confirmation box shared
 * by leaving and restarting. OpenConfirmation records in isReplayPopup which question is being
 * asked, and ExitLevel reads it when the player confirms. Leaving and restarting both finish in
 * CloseView, which sets time running again and hands play back to the level. PauseViewController
 * stops time after the opening animation, so the actions here must keep the time scale in step
 * with whether the screen stays open.
 */
#include "game/hub/level/PauseView.h"

#include <string>

#include "engine/core/FrameTime.h"
#include "engine/ui/FieldBinding.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/level/LevelCurrencyOffer.h"
#include "game/hub/level/LevelEvents.h"
#include "game/hub/level/PauseViewController.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

// These strings are how the actions are found by name, so renaming a method does not rename its
// entry.
ENGINE_REGISTER_COMPONENT(PauseView) {
    type.Method("ToggleSFX", &PauseView::ToggleSFX);
    type.Method("ToggleBGM", &PauseView::ToggleBGM);
    type.Method("OpenConfirmExitPopUP", &PauseView::OpenConfirmExitPopUP);
    type.Method("OpenConfirmReplayPopUP", &PauseView::OpenConfirmReplayPopUP);
    type.Method("CloseConfirmExitPopUP", &PauseView::CloseConfirmExitPopUP);
    type.Method("ExitLevel", &PauseView::ExitLevel);
    type.Method("CloseView", &PauseView::CloseView);
}

namespace {

using LocalizationSystem::LocalizationExtension;

void PlaySound(const std::string& id) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(id);
}

bool TutorialRunning() {
    const Gameplay::TutorialManager* tutorial = Gameplay::TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive;
}

// Accepts an unset reference, so a layout without one of the optional objects still works.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PauseView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sfxButton", sfxButton);
    visitor.Field("disabledSFXImage", disabledSFXImage);
    visitor.Field("bgmButton", bgmButton);
    visitor.Field("disabledBGMImage", disabledBGMImage);
    visitor.Field("continueButton", continueButton);
    visitor.Field("exitButton", exitButton);
    visitor.Field("replayButton", replayButton);
    visitor.Field("confirmCancelObject", confirmCancelObject);
    visitor.Field("confimTitleText", confimTitleText);
    visitor.Field("confirmText", confirmText);
    visitor.Field("confirmExitButton", confirmExitButton);
    visitor.Field("cancelExitButton", cancelExitButton);
}

// Binding happens here, ahead of Start, because Start wires the buttons held in these fields.
void PauseView::Awake() {
    engine::BindFieldsByName(*this);
}

void PauseView::Start() {
    WireButton(*this, sfxButton, [this] { ToggleSFX(); });
    WireButton(*this, bgmButton, [this] { ToggleBGM(); });
    WireButton(*this, exitButton, [this] { OpenConfirmExitPopUP(); });
    WireButton(*this, replayButton, [this] { OpenConfirmReplayPopUP(); });
    // The same confirm button serves both questions; ExitLevel decides which action it stands for.
    WireButton(*this, confirmExitButton, [this] { ExitLevel(); });
    WireButton(*this, cancelExitButton, [this] { CloseConfirmExitPopUP(); });
    WireButton(*this, continueButton, [this] { CloseView(); });
}

void PauseView::OnShown() {
    if (const auto* audio = Managers::AudioManager::GetInstance()) {
        SetSFXButtonState(audio->GetSFXEnabled());
        SetBGmButtonState(audio->GetBGMEnabled());
    }
    CloseConfirmExitPopUP();
}

void PauseView::SetSFXButtonState(bool on) {
    // The image marks the off state, so it is shown when sound effects are disabled.
    SetShown(disabledSFXImage, !on);
}

void PauseView::SetBGmButtonState(bool on) {
    SetShown(disabledBGMImage, !on);
}

// The new state is the opposite of what the audio manager reports, not of what the image shows, so
// the two cannot drift apart. With effects on, a press shows the disabled image and stores false.
// The click is requested before the setting changes.
void PauseView::ToggleSFX() {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    auto* audio = Managers::AudioManager::GetInstance();
    if (!audio) return;
    const bool on = !audio->GetSFXEnabled();
    SetSFXButtonState(on);
    audio->SetSFXEnabled(on);
}

// Works as ToggleSFX does, on the music setting; the click is still a sound effect.
void PauseView::ToggleBGM() {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    auto* audio = Managers::AudioManager::GetInstance();
    if (!audio) return;
    const bool on = !audio->GetBGMEnabled();
    SetBGmButtonState(on);
    audio->SetBGMEnabled(on);
}

void PauseView::OpenConfirmation(bool replay) {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    LocalizationExtension::SetLocalizedText(confimTitleText.Get(), replay ? kReplayTitleKey : kLeaveTitleKey);
    LocalizationExtension::SetLocalizedText(confirmText.Get(), replay ? kReplayTextKey : kLeaveTextKey);
    // Must be set on each opening, because closing the box leaves the old value in place and
    // ExitLevel would act on it.
    isReplayPopup = replay;
    SetShown(confirmCancelObject, true);
}

void PauseView::OpenConfirmExitPopUP() {
    OpenConfirmation(false);
}

void PauseView::OpenConfirmReplayPopUP() {
    OpenConfirmation(true);
}

void PauseView::CloseConfirmExitPopUP() {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    SetShown(confirmCancelObject, false);
}

void PauseView::CloseView() {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PauseViewController>(true);
    // Set here as well as in the controller's OnClose, so time runs again even without a view
    // manager and before the level is told to resume.
    engine::Time::SetTimeScale(1);
    // While a tutorial is active the level is not told to return from pause; the screen still
    // closes and time still runs.
    if (TutorialRunning()) return;
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->ReturnFromPauseGame();
}

void PauseView::ExitLevel() {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    if (isReplayPopup)
        RestartLevel();
    else
        LeaveLevel();
}

// Restarts at once when the energy check passes; otherwise it offers the missing energy and leaves
// the decision to OnReplayBuyEnergyAction. The confirmation box stays up in that case, so a
// declined offer returns to it.
void PauseView::RestartLevel() {
    engine::Time::SetTimeScale(1);
    const auto* player = Managers::PlayerManager::GetInstance();
    if (player && player->CheckEnergyForPlayLevel()) {
        SetShown(confirmCancelObject, false);
        ReplayGame();
        return;
    }
    // Without a player the check above fails too, and the offer is made for 0.
    const int cost = player ? player->GetEnergyCost() : 0;
    // The answer comes later, when this view may be gone, so the callback holds a reference it can
    // test instead of a bare this.
    engine::Ref<PauseView> self(this);
    OpenLevelCurrencyOffer(Currency::Energy, cost, [self](bool granted) {
        if (self) self->OnReplayBuyEnergyAction(granted);
    });
}

void PauseView::LeaveLevel() {
    // Sent first, while the cursor still stands at the level being quit.
    LevelEvents::Send(GameConstants::LEVEL_QUIT, LevelEvents::CursorLevelNumber());
    // Customers are removed before the level is ended and the game returns to its menu.
    if (auto* customers = Gameplay::CustomerManager::GetInstance()) customers->RemoveCustomers();
    if (auto* level = Gameplay::GameplayManager::GetInstance()) {
        level->GameOver(false);
        level->BacktoGameMenu(false);
        level->GameOverForCustomers();
    }
    if (HUDView* hud = HUDView::GetInstance()) {
        hud->ToggleVisibility(true);
        hud->TriggerEnergyAnimation(false, true);
    }
    SetShown(confirmCancelObject, false);
    // Comes last, after the level has ended and the hub display is back.
    CloseView();
}

// Ends the running attempt, customers first, before StartGame begins the new one. Without a
// gameplay manager nothing is restarted and the screen just closes.
void PauseView::ReplayGame() {
    if (auto* level = Gameplay::GameplayManager::GetInstance()) {
        if (auto* customers = Gameplay::CustomerManager::GetInstance()) customers->GameOver();
        level->GameOver(false);
        level->StartGame();
    }
    CloseView();
}

void PauseView::OnReplayBuyEnergyAction(bool granted) {
    // RestartLevel set the scale to 1 before making the offer, so the pause is restored here; the
    // paths that go on reach CloseView, which sets it to 1 again.
    engine::Time::SetTimeScale(0);
    // A popup closed without a grant is no free restart: the pause screen stays as it was.
    if (!granted) return;
    SetShown(confirmCancelObject, false);
    const auto* player = Managers::PlayerManager::GetInstance();
    // A grant does not prove there is enough energy, so the check is repeated. If it still fails,
    // the pause screen closes and the interrupted level goes on instead of restarting.
    if (!player || !player->CheckEnergyForPlayLevel()) {
        CloseView();
        return;
    }
    // Read before the restart, so the event names the level the player asked to replay whatever
    // StartGame does to the cursor.
    const int stage = LevelEvents::CursorLevelNumber();
    ReplayGame();
    LevelEvents::Send(GameConstants::LEVEL_REPLAY, stage);
}

}  // namespace Brisolo::UI
