/*
 * Turns presses on the settings screen into calls on the audio, social, review and view managers,
 * and brings the marks and labels in line with the result. The state of the switches is not stored
 * here: Refresh reads it back from the managers when SettingsViewController opens the screen. The
 * three toggles share Switch, while a social login finishes later in a callback, perhaps after the
 * view is gone. Start wires the buttons, so Awake has to bind them first.
 */
#include "game/hub/settings/SettingsView.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/language/SetLocalizationViewController.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/hub/settings/SettingsViewController.h"
#include "game/localization/LocalizationExtension.h"
#include "game/services/review/DeviceReviewManager.h"
#include "game/services/social/SocialLoginManager.h"

namespace Brisolo::UI {
namespace {

Managers::AudioManager* Audio() {
    return Managers::AudioManager::GetInstance();
}

// Accepts an unbound field, so callers need no check of their own.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The social button's label says what a press does: log in, or log out.
void ShowSocialLabel(const engine::Ref<engine::Button>& button) {
    // The text sits on a child named "Label", found afresh on each call. The key is chosen from
    // IsLogged at that moment, so this has to run after a login or logout has taken effect.
    engine::SceneObject* label = button ? button->gameObject().FindChild("Label") : nullptr;
    LocalizationSystem::LocalizationExtension::SetLocalizedText(
        label ? label->GetComponent<engine::Text>() : nullptr,
        Services::SocialLoginManager::GetInstance()->IsLogged() ? "SettingsSocialLogoutLocaleKey"
                                                                : "SettingsSocialLoginLocaleKey");
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SettingsView) {
    type.Method("ToggleSFX", &SettingsView::ToggleSFX);
    type.Method("ToggleBGM", &SettingsView::ToggleBGM);
    type.Method("ToggleAlerts", &SettingsView::ToggleAlerts);
    type.Method("OpenLocalizationPopup", &SettingsView::OpenLocalizationPopup);
    type.Method("ToggleSocialLogin", &SettingsView::ToggleSocialLogin);
    type.Method("OpenReviewRequest", &SettingsView::OpenReviewRequest);
    type.Method("PrivacySettings", &SettingsView::PrivacySettings);
    type.Method("OpenInformationPopUp", &SettingsView::OpenInformationPopUp);
    type.Method("CloseInformationPopUp", &SettingsView::CloseInformationPopUp);
    type.Method("OpenView", &SettingsView::OpenView);
    type.Method("CloseView", &SettingsView::CloseView);
}

void SettingsView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("sfxButton", sfxButton);
    visitor.Field("disabledSFXImage", disabledSFXImage);
    visitor.Field("bgmButton", bgmButton);
    visitor.Field("disabledBGMImage", disabledBGMImage);
    visitor.Field("alertsButton", alertsButton);
    visitor.Field("disabledAlertsImage", disabledAlertsImage);
    visitor.Field("localizationButton", localizationButton);
    visitor.Field("socialLoginButton", socialLoginButton);
    visitor.Field("likeButton", likeButton);
    visitor.Field("privacyButton", privacyButton);
    visitor.Field("informationButton", informationButton);
    visitor.Field("gameVersionText", gameVersionText);
    visitor.Field("informationPopUp", informationPopUp);
    visitor.Field("closeInformationButton", closeInformationButton);
    visitor.Field("kSFXButtonOut", kSFXButtonOut);
}

void SettingsView::Awake() {
    // The listed names are the two fields the header marks optional.
    engine::BindFieldsByName(*this, {"informationPopUp", "closeInformationButton"});
}

void SettingsView::Start() {
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, sfxButton, [this] { ToggleSFX(); });
    WireButton(*this, bgmButton, [this] { ToggleBGM(); });
    WireButton(*this, alertsButton, [this] { ToggleAlerts(); });
    WireButton(*this, localizationButton, [this] { OpenLocalizationPopup(); });
    WireButton(*this, socialLoginButton, [this] { ToggleSocialLogin(); });
    WireButton(*this, likeButton, [this] { OpenReviewRequest(); });
    WireButton(*this, privacyButton, [this] { PrivacySettings(); });
    WireButton(*this, informationButton, [this] { OpenInformationPopUp(); });
    WireButton(*this, closeInformationButton, [this] { CloseInformationPopUp(); });
    SetShown(informationPopUp, false);
    // Without a readable record (logged where it was read) the label keeps its authored text.
    if (auto version = LoadAuthoredRecord<GameVersionData>(kVersionAsset)) ShowVersion(version.Value());
}

void SettingsView::ShowVersion(const GameVersionData& version) {
    // The key goes first, then the value for its versionName parameter: a record whose VersionName
    // is 2.1 puts 2.1 there.
    LocalizationSystem::LocalizationExtension::SetLocalizedText(gameVersionText.Get(), kVersionKey);
    LocalizationSystem::LocalizationExtension::SetLocalizedParameter(gameVersionText.Get(), kVersionParameter,
                                                                     version.VersionName());
}

// Changes nothing in the managers: it reads each switch and shows the mark with the negated value,
// so effects being on hides disabledSFXImage. Without an audio manager the marks keep their last
// state, and the labels are still handled.
void SettingsView::Refresh() {
    if (const Managers::AudioManager* audio = Audio()) {
        SetShown(disabledSFXImage, !audio->GetSFXEnabled());
        SetShown(disabledBGMImage, !audio->GetBGMEnabled());
        SetShown(disabledAlertsImage, !audio->GetAlertsEnabled());
        auto onOff = [](bool on) { return on ? "on" : "off"; };
        engine::Log::Info("Settings: effects {}, music {}, notifications {}", onOff(audio->GetSFXEnabled()),
                          onOff(audio->GetBGMEnabled()), onOff(audio->GetAlertsEnabled()));
    }
    // The language label belongs to the controller, which runs Refresh from its own OnOpen. This
    // call goes back to it through the view manager and does not re-enter Refresh.
    if (ViewManager* views = ViewManager::GetInstance())
        if (auto* controller = views->GetViewController<SettingsViewController>())
            controller->SetLocalizationButtonText();
    ShowSocialLabel(socialLoginButton);
}

// Button handlers pass true for an opening or acting press and false for a closing one; Switch
// passes the new state. kSFXButtonOut is a visited field, so the closing sound can differ from the
// default in the header.
void SettingsView::PlayButtonAudio(bool isIn) {
    if (Managers::AudioManager* audio = Audio())
        audio->PlaySound(isIn ? GameConstants::SFX_BUTTON_IN : kSFXButtonOut);
}

// The caller has already negated the state, so on is the new one. With effects enabled, ToggleSFX
// passes false: the mark appears, SetSFXEnabled(false) runs, and the closing sound requested
// afterwards stays silent. Applying before the sound also lets the press that turns effects on be
// heard.
void SettingsView::Switch(const engine::Ref<engine::SceneObject>& mark, bool on,
                          const std::function<void(bool)>& apply) {
    SetShown(mark, !on);
    apply(on);
    PlayButtonAudio(on);  // switched off, effects stay silent
}

void SettingsView::ToggleSFX() {
    if (Managers::AudioManager* audio = Audio())
        Switch(disabledSFXImage, !audio->GetSFXEnabled(), [audio](bool on) { audio->SetSFXEnabled(on); });
}

void SettingsView::ToggleBGM() {
    if (Managers::AudioManager* audio = Audio())
        Switch(disabledBGMImage, !audio->GetBGMEnabled(), [audio](bool on) { audio->SetBGMEnabled(on); });
}

void SettingsView::ToggleAlerts() {
    if (Managers::AudioManager* audio = Audio())
        Switch(disabledAlertsImage, !audio->GetAlertsEnabled(),
               [audio](bool on) { audio->SetAlertsEnabled(on); });
}

void SettingsView::OpenLocalizationPopup() {
    PlayButtonAudio(true);
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<LocalizationSystem::SetLocalizationViewController>();
}

void SettingsView::ToggleSocialLogin() {
    PlayButtonAudio(true);
    Services::SocialLoginManager* social = Services::SocialLoginManager::GetInstance();
    if (social->IsLogged()) {
        social->Like();  // logs out
        engine::Log::Info("Settings: logged out of the social network");
        ShowSocialLabel(socialLoginButton);
        return;
    }
    // The login result arrives through a callback that may outlive this view; the Ref lets it find
    // that out before touching the button.
    engine::Ref<SettingsView> self(this);
    social->LogIn([self](bool loggedIn) {
        engine::Log::Info("Settings: social login {}", loggedIn ? "done" : "not logged in");
        // Stands outside the view check, so the HUD gets the result, success or failure, even when
        // the settings screen is gone.
        if (HUDView* hud = HUDView::GetInstance()) hud->GetSocialLoginReward(loggedIn);
        // Rereads IsLogged instead of using loggedIn, so the label follows the manager's state.
        if (self) ShowSocialLabel(self->socialLoginButton);
    });
}

void SettingsView::OpenReviewRequest() {
    PlayButtonAudio(true);
    if (DeviceReviewManager* review = DeviceReviewManager::GetInstance()) review->CheckDateIAR();
}

void SettingsView::PrivacySettings() {
    PlayButtonAudio(true);
}

void SettingsView::OpenInformationPopUp() {
    PlayButtonAudio(true);
    SetShown(informationPopUp, true);
}

void SettingsView::CloseInformationPopUp() {
    PlayButtonAudio(false);
    SetShown(informationPopUp, false);
}

void SettingsView::OpenView() {
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController<SettingsViewController>();
}

// The closing sound does not depend on the view manager, so the press is heard even when there is
// none to close the screen.
void SettingsView::CloseView() {
    PlayButtonAudio(false);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<SettingsViewController>(true);
}

}  // namespace Brisolo::UI
