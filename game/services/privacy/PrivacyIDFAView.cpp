/*
 * Runs the privacy question from opening to closing. Awake binds the faders and loads the page
 * addresses, OnEnable starts the fades and reads the stored answer, and each answering method
 * records through SetTermsAcceptance before ClosePopup leaves the view. isPopupVersion decides how
 * it leaves: by loading the launch scene, or by hiding the pop-up in place. Fade callbacks may
 * finish later than the view lives, so they hold checked references.
 */
#include "game/services/privacy/PrivacyIDFAView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/popups/OpenURLButton.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "game/services/privacy/PublisherLinks.h"

namespace Brisolo::UI {

// OnIDFAAnswered has to be registered although no button needs it: OpenIDFA reaches it through
// Invoke by this exact name.
ENGINE_REGISTER_COMPONENT(PrivacyIDFAView) {
    type.Method("AcceptTerms", &PrivacyIDFAView::AcceptTerms);
    type.Method("DeclineTerms", &PrivacyIDFAView::DeclineTerms);
    type.Method("OpenIDFA", &PrivacyIDFAView::OpenIDFA);
    type.Method("OnIDFAAnswered", &PrivacyIDFAView::OnIDFAAnswered);
    type.Method("OpenPrivacyPolicy", &PrivacyIDFAView::OpenPrivacyPolicy);
    type.Method("OpenTermsOfService", &PrivacyIDFAView::OpenTermsOfService);
}

void PrivacyIDFAView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("isPopupVersion", isPopupVersion);
    visitor.Field("fadeCanvas", fadeCanvas);
    visitor.Field("thisPopup", thisPopup);
    visitor.Field("groupAppleButtons", groupAppleButtons);
    visitor.Field("groupDefaultButtons", groupDefaultButtons);
}

void PrivacyIDFAView::Awake() {
    // The consent scene has a fader and no pop-up group; a pop-up has its group and may have a fader.
    engine::BindFieldsByName(*this, {"fadeCanvas", "thisPopup"});
    // If the asset cannot be loaded, both addresses keep their earlier values, which are empty
    // unless set elsewhere, and OpenPage decides what to do with them.
    if (auto links = LoadAuthoredRecord<PublisherLinks>(kPublisherLinksAsset)) {
        PRIVACY_URL = links.Value().privacyPolicyUrl;
        TERMS_URL = links.Value().termsOfServiceUrl;
    }
}

void PrivacyIDFAView::OnEnable() {
    if (fadeCanvas) fadeCanvas->FadeOut();
    if (thisPopup) {
        // The fade can outlast the view, so the callback holds a Ref and tests it instead of
        // capturing this.
        engine::Ref<PrivacyIDFAView> self(this);
        thisPopup->FadeIn([self] {
            if (self) self->MakePopupInteractable(true);
        });
    }
    // Read afresh on every enable, so an answer stored elsewhere since the last opening is the
    // base that the next answer modifies.
    privacySettings = PrivacySettingsHelper::GetDevicePrivacySettings();
    // The tracking question belongs to another platform; players here answer with the default buttons.
    if (groupAppleButtons) groupAppleButtons->SetActive(false);
    if (groupDefaultButtons) groupDefaultButtons->SetActive(true);
}

// Changes only the fields the question covered and stores the whole record. From a new record,
// AcceptTerms gives hasAnswered true, acceptedPrivacy true and acceptedIDFA still false;
// OnIDFAAnswered sets all three to true.
void PrivacyIDFAView::SetTermsAcceptance(bool accepted, bool answeredIDFA) {
    privacySettings.hasAnswered = true;
    privacySettings.acceptedPrivacy = accepted;
    if (answeredIDFA) privacySettings.acceptedIDFA = accepted;
    PrivacySettingsHelper::SetDevicePrivacySettings(privacySettings);
    engine::Log::Info("Privacy terms {}", accepted ? "accepted" : "declined");
}

void PrivacyIDFAView::AcceptTerms() {
    SetTermsAcceptance(true, false);
    ClosePopup();
}

void PrivacyIDFAView::DeclineTerms() {
    SetTermsAcceptance(false, false);
    ClosePopup();
}

void PrivacyIDFAView::OpenIDFA() {
    Invoke("OnIDFAAnswered", kIDFAAnswerDelay);
}

void PrivacyIDFAView::OnIDFAAnswered() {
    SetTermsAcceptance(true, true);
    engine::Log::Info("Closed IDFA popup");
    ClosePopup();
}

void PrivacyIDFAView::OpenPrivacyPolicy() {
    OpenPage(PRIVACY_URL);
}

void PrivacyIDFAView::OpenTermsOfService() {
    OpenPage(TERMS_URL);
}

void PrivacyIDFAView::OpenPage(const std::string& url) {
    // Each page link passes through this check before it reaches the opener; a refused address is
    // logged and nothing opens.
    if (!OpenURLButton::IsAllowedLink(url)) {
        engine::Log::Error("PrivacyIDFAView: refused to open the page '{}'", url);
        return;
    }
    if (auto* opener = engine::Engine::Current().Service<engine::UrlOpener>()) {
        opener->Open(url);
    } else {
        engine::Log::Warning("PrivacyIDFAView: nothing can open links here: {}", url);
    }
}

void PrivacyIDFAView::MakePopupInteractable(bool interactable) {
    // Either canvas may be unbound and a canvas may lack its group, so each is checked on its own.
    for (FadeCanvas* canvas : {thisPopup.Get(), fadeCanvas.Get()}) {
        engine::FadingGroup* group = canvas ? canvas->Fader.Get() : nullptr;
        if (!group) continue;
        group->interactable = interactable;
        group->blocksTouches = interactable;
    }
}

namespace {

// Uses nothing of the view, so it can be handed to the fader as a callback and still work once the
// view is gone.
void LoadLaunchScene() {
    if (auto* scenes = engine::Engine::Current().Service<engine::SceneSystem>())
        scenes->LoadSceneAsync(GameConstants::LAUNCH_SCENE_ID, engine::LoadSceneMode::Single);
}

}  // namespace

void PrivacyIDFAView::ClosePopup() {
    if (!isPopupVersion) {
        // A consent scene authored without its fader still goes on, at once, instead of staying.
        if (fadeCanvas) {
            fadeCanvas->FadeIn(LoadLaunchScene);
        } else {
            LoadLaunchScene();
        }
        return;
    }
    // A pop-up without its fading group has nothing to fade, so the view's own object is switched
    // off at once.
    if (!thisPopup) {
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<PrivacyIDFAView> self(this);
    // Held apart from self so that the pop-up object is still deactivated when the view is
    // destroyed during the fade.
    engine::Ref<FadeCanvas> popup = thisPopup;
    thisPopup->FadeOut([self, popup] {
        if (self) self->MakePopupInteractable(false);
        if (popup) popup->gameObject().SetActive(false);
    });
}

}  // namespace Brisolo::UI
