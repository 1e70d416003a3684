#pragma once
// The privacy question: accept or decline the publisher's privacy policy and terms, with links to
// both pages. As the consent scene (build scene 2) it reveals the screen when it opens and, once
// answered, covers it and loads the launch scene; as a pop-up inside another screen it fades its own
// group in and out and stays in that screen. Every answer is stored at once.
//
// Callable by name (input scripts: `call PrivacyIDFAView.AcceptTerms`): AcceptTerms, DeclineTerms,
// OpenIDFA, OpenPrivacyPolicy, OpenTermsOfService.
#include <string>

#include "engine/core/Component.h"
#include "game/frame/widgets/FadeCanvas.h"
#include "game/services/privacy/PrivacySettings.h"

namespace Brisolo::UI {

class PrivacyIDFAView : public engine::Component {
    ENGINE_COMPONENT(PrivacyIDFAView, engine::Component)
public:
    static constexpr float kIDFAAnswerDelay = 0.1f;
    static constexpr const char* kPublisherLinksAsset = "config/PublisherLinks";

    bool isPopupVersion = false;
    // The publisher's pages, read from the links asset when the view wakes.
    std::string PRIVACY_URL;
    std::string TERMS_URL;
    engine::Ref<FadeCanvas> fadeCanvas;  // the consent scene's full-screen fader
    engine::Ref<FadeCanvas> thisPopup;   // the pop-up's own fading group
    engine::Ref<engine::SceneObject> groupAppleButtons;
    engine::Ref<engine::SceneObject> groupDefaultButtons;
    Managers::PrivacySettings privacySettings;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;

    void AcceptTerms();
    void DeclineTerms();
    // The ad-tracking permission: answered (accepted, tracking too) a moment later.
    void OpenIDFA();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    // Records the answer and stores it; `answeredIDFA` also sets the tracking answer.
    void SetTermsAcceptance(bool accepted, bool answeredIDFA);
    // OpenIDFA's delayed step, called by name.
    void OnIDFAAnswered();

private:
    void ClosePopup();
    void MakePopupInteractable(bool interactable);
    void OpenPage(const std::string& url);
};

}  // namespace Brisolo::UI
