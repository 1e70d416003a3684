#pragma once
// The settings screen's widgets: the sound-effects, music and notification switches (each with an
// off-mark shown while it is off), the language button, social login, the review request, the
// privacy and information buttons and the version text.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/config/GameVersionData.h"

namespace Brisolo::UI {

class SettingsView : public engine::Component {
    ENGINE_COMPONENT(SettingsView, engine::Component)
public:
    static constexpr const char* kVersionAsset = "config/GameVersionData";
    static constexpr const char* kVersionKey = "AppVersionLocaleKey";
    static constexpr const char* kVersionParameter = "versionName";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> sfxButton;
    engine::Ref<engine::SceneObject> disabledSFXImage;
    engine::Ref<engine::Button> bgmButton;
    engine::Ref<engine::SceneObject> disabledBGMImage;
    engine::Ref<engine::Button> alertsButton;
    engine::Ref<engine::SceneObject> disabledAlertsImage;
    engine::Ref<engine::Button> localizationButton;
    engine::Ref<engine::Button> socialLoginButton;
    engine::Ref<engine::Button> likeButton;
    engine::Ref<engine::Button> privacyButton;
    engine::Ref<engine::Button> informationButton;
    engine::Ref<engine::Text> gameVersionText;
    engine::Ref<engine::SceneObject> informationPopUp;   // optional
    engine::Ref<engine::Button> closeInformationButton;  // optional
    std::string kSFXButtonOut = "kSFXButtonOut";

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    // The marks mirror the switches and the language button its label; run as the screen opens.
    void Refresh();
    void ToggleSFX();
    void ToggleBGM();
    void ToggleAlerts();
    void OpenLocalizationPopup();
    void ToggleSocialLogin();
    void OpenReviewRequest();
    void PrivacySettings();
    void OpenInformationPopUp();
    void CloseInformationPopUp();
    void OpenView();
    void CloseView();
    // The version text: "AppVersionLocaleKey" with the record's version name.
    void ShowVersion(const GameVersionData& version);
    // "kSFXButtonIn" when `isIn`, else the closing sound.
    void PlayButtonAudio(bool isIn);

private:
    // Shows the off-mark while off, applies the switch, then voices it.
    void Switch(const engine::Ref<engine::SceneObject>& mark, bool on,
                const std::function<void(bool)>& apply);
};

}  // namespace Brisolo::UI
