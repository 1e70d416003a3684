#pragma once
// The end-of-level screen's widgets: the success panel of a won level, the failed panel of a lost
// one with its continue price, and the replay panel with the pre-level power-up slots, each with the
// result against the one-star target and the orders, result marks and the level's goals.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/SeasonLevel.h"
#include "game/gameplay/level/OptionalGoalsComponent.h"
#include "game/progression/records/LevelSaveData.h"

namespace Brisolo::UI {

class PowerUpPreGameSlotRow;

class StageOverviewView : public engine::Component {
    ENGINE_COMPONENT(StageOverviewView, engine::Component)
public:
    static constexpr const char* kSFXButtonOut = "kSFXButtonOut";
    static constexpr const char* levelLocaleKey = "LevelLocaleKey";
    static constexpr const char* FailedLocaleKey = "FailedKeyLocaleKey";
    static constexpr float kFailedPanelOutTime = 0.5f;
    static constexpr float kReplayPanelInTime = 1.0f;
    // How far below the screen's edge the panels wait.
    static constexpr float kOffScreenMargin = 750;

    engine::Ref<engine::SceneObject> sucessPanel;
    engine::Ref<engine::Text> sucessCoinsText;
    engine::Ref<engine::Text> sucessCustommersText;
    engine::Ref<OptionalGoalsComponent> restrictionSucess;
    engine::Ref<engine::SceneObject> noRestrictionSucess;

    engine::Ref<engine::SceneObject> failedPanel;
    engine::Ref<engine::Text> failedHeaderText;
    engine::Ref<engine::Text> failedCoinsText;
    engine::Ref<engine::Text> failedCustommersText;
    engine::Ref<engine::Text> failedHCText;
    engine::Ref<OptionalGoalsComponent> restrictionFalied;
    engine::Ref<engine::SceneObject> noRestrictionFailed;
    engine::Ref<engine::SceneObject> failedCoinImage;
    engine::Ref<engine::SceneObject> succededCoinImageFailScreen;
    engine::Ref<engine::SceneObject> failedCustomerImage;
    engine::Ref<engine::SceneObject> succededCustomerImageFailScreen;

    engine::Ref<engine::SceneObject> replayPanel;
    engine::Ref<engine::Text> replayHeaderText;
    engine::Ref<engine::Text> replayCoinsText;
    engine::Ref<engine::Text> replayCustommersText;
    engine::Ref<OptionalGoalsComponent> restrictionReplay;
    engine::Ref<engine::SceneObject> noRestrictionReplay;
    engine::Ref<engine::SceneObject> retryCoinImage;
    engine::Ref<engine::SceneObject> succededCoinImageRetryScreen;
    engine::Ref<engine::SceneObject> retryCustomerImage;
    engine::Ref<engine::SceneObject> succededCustomerImageRetryScreen;
    engine::Ref<PowerUpPreGameSlotRow> powerUpSlots;

    engine::Ref<engine::SceneObject> chefImage;
    engine::Ref<engine::Image> managerImage;

    // The panels' buttons.
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> failedLobbyButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> replayLobbyButton;

    // Set in the scene while a tutorial plays the screen; the menu does nothing then.
    bool tutorialActive = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void OpenSucessPanel(int coins, int customersServed, const Models::SeasonLevel& seasonLevel,
                         const Managers::LevelSaveData& record, int levelNumber);
    void OpenFailedPanel(int coins, int customersServed, int continuePrice,
                         const Models::SeasonLevel& seasonLevel, const Managers::LevelSaveData& record,
                         int levelNumber);
    void OpenReplayPanel(int coins, int customersServed, int levelNumber,
                         const Models::SeasonLevel& seasonLevel, const Managers::LevelSaveData& record);
    void InitPowerUpSlots();
    void UpdateManagerInfo();
    void ResetPanels();

    static constexpr const char* kCoinsColour = "<color=#FFD708>";
    static constexpr const char* kCustomersColour = "<color=#67F320>";
    // A result against its target, as every panel writes it:
    // "<size=100%><color=#FFD708>37<color=#FFFFFF><size=80%>/50".
    static std::string ResultText(const char* colourTag, int value, int target);

private:
    void SetResults(engine::Text* coinsText, engine::Text* customersText, int coins, int customersServed,
                    const Models::SeasonLevel& seasonLevel);
    // Missed and met marks of the coins and of the customers.
    void SetMarks(engine::SceneObject* coinMissed, engine::SceneObject* coinMet,
                  engine::SceneObject* customerMissed, engine::SceneObject* customerMet, int coins,
                  int customersServed, const Models::SeasonLevel& seasonLevel);
    void SetSecondaryGoals(int levelNumber, const Managers::LevelSaveData& record,
                           OptionalGoalsComponent* goals, engine::SceneObject* noGoals);
    // The panels' authored places, read before the first panel moves.
    void PlacePanels();
    engine::Vec2 OffScreenPosition(const engine::Ref<engine::SceneObject>& panel, engine::Vec2 initial) const;

    bool panelsPlaced_ = false;
    engine::Vec2 failedInitialPosition_;
    engine::Vec2 replayInitialPosition_;
};

}  // namespace Brisolo::UI
