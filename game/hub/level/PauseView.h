#pragma once
// The pause screen's widgets and actions: the sound and music switches, continue, and restart or
// leave after a confirmation. A restart costs a play's energy; short of it, the energy offer opens
// over the screen, and only a grant that makes the energy check pass restarts the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class PauseView : public engine::Component {
    ENGINE_COMPONENT(PauseView, engine::Component)
public:
    static constexpr const char* kLeaveTitleKey = "LeaveConfirmationLocaleKey";
    static constexpr const char* kLeaveTextKey = "LeaveConfirmationDescriptionLocaleKey";
    static constexpr const char* kReplayTitleKey = "ReplayConfirmationLocaleKey";
    static constexpr const char* kReplayTextKey = "ReplayConfirmationDescriptionLocaleKey";

    engine::Ref<engine::Button> sfxButton;
    engine::Ref<engine::SceneObject> disabledSFXImage;
    engine::Ref<engine::Button> bgmButton;
    engine::Ref<engine::SceneObject> disabledBGMImage;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::SceneObject> confirmCancelObject;
    engine::Ref<engine::Text> confimTitleText;
    engine::Ref<engine::Text> confirmText;
    engine::Ref<engine::Button> confirmExitButton;
    engine::Ref<engine::Button> cancelExitButton;
    bool isReplayPopup = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    // At every opening: the switches show the audio settings and the confirmation is hidden.
    void OnShown();
    void ToggleSFX();
    void ToggleBGM();
    void SetSFXButtonState(bool on);
    void SetBGmButtonState(bool on);
    void OpenConfirmExitPopUP();
    void OpenConfirmReplayPopUP();
    void CloseConfirmExitPopUP();
    void CloseView();
    void ExitLevel();
    void ReplayGame();
    // The energy offer's answer: `granted` false (closed without a grant) leaves the screen open.
    void OnReplayBuyEnergyAction(bool granted);

private:
    void OpenConfirmation(bool replay);
    void LeaveLevel();
    void RestartLevel();
};

}  // namespace Brisolo::UI
