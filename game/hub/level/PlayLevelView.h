#pragma once
// The level start screen's widgets and filling: the level at the restaurant's cursor with its number,
// the coins of its first star, its customers and optional goals, the restaurant's name and reward bar,
// and the row of pre-level power-up slots. Its buttons: play (handed over by the controller), close,
// back to the level selector, the information panel, and (bound in the layout) the upgrade shop and
// the daily bonus.
//
// While the upgrade tutorial is due (CoffeeShop, 2 stars or more, no upgrade made) a marker points at
// the upgrade button and play and close are refused until that button is pressed.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/slots/PowerUpPreGameSlotRow.h"

namespace Brisolo::UI {

class PlayLevelView : public engine::Component {
    ENGINE_COMPONENT(PlayLevelView, engine::Component)
public:
    static constexpr const char* kPlayerLevelLocaleKey = "LevelLocaleKey";
    static constexpr const char* kLevelIndex = "levelIndex";
    static constexpr const char* kRewardStepLocaleKey = "RewardStepLocaleKey";
    static constexpr const char* kTutorialRestaurant = "CoffeeShop";
    static constexpr const char* kLevelSelectorView = "LevelSelectorViewController";
    static constexpr const char* kUpgradeShopView = "UpgradeShopViewController";
    static constexpr float kOpenLevelDelay = 2.0f;

    engine::Ref<LocalizationSystem::LocalizationComponent> restaurantName;
    engine::Ref<LocalizationSystem::LocalizationComponent> levelText;
    engine::Ref<engine::Text> coinsText;  // coins for one star
    engine::Ref<engine::Text> humorText;  // customers
    engine::Ref<LocalizationSystem::LocalizationComponent> rewardText;
    engine::Ref<engine::Text> rewardFillValue;
    engine::Ref<engine::Image> rewardFill;
    engine::Ref<engine::SceneObject> completeReward;
    engine::Ref<engine::SceneObject> inProgressReward;
    engine::Ref<engine::SceneObject> noRestriction;
    engine::Ref<engine::SceneObject> restriction;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::SceneObject> infoPopup;
    engine::Ref<engine::SceneObject> infoPopupFader;
    engine::Ref<engine::SceneObject> tutorialObject;
    engine::Ref<PowerUpPreGameSlotRow> powerUpSlots;

    bool isTutorialActive = false;
    bool isOpeningLevel = false;  // a play or upgrade press is being handled

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    // Fills the screen for the level at (season, level), counted from 0. A cursor the content does not
    // hold is logged and leaves the play button off.
    void Init(std::function<void()> playAction, std::int32_t level, std::int32_t season);
    void InitSlots();
    void UpdateRewardBar();
    void SetSecondaryGoals(std::int32_t levelNumber);
    std::vector<std::string> GetSelectedPowerUps() const;

    void OpenInfoPopup();
    void CloseInfoPopup();
    void CloseView();
    void BackToPreGameView();
    void OpenUpgradeView();
    void DelayedEnableOpenLevel();
    void OpenDailyBonusView();
    void PlayButtonSound();

private:
    bool FillLevel(std::int32_t level, std::int32_t season);
    void ShowUpgradeTutorialMarker();
    void ShowInfoPopup(bool show);
};

}  // namespace Brisolo::UI
