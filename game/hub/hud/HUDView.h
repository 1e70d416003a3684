#pragma once
// The hub display: the overlay of the lobby and the world map, hidden while a level is played. It
// shows the wallet (coins, gems, energy with its refill countdown), the next level and the stars, the
// restaurant's reward and prestige bars, and the buttons into every feature, which appear with the
// player's stars. Its widgets are authored in "ui/HUD" and bound by name.
//
// Parts: HUDView.cpp (start, show and hide, arrival at the lobby), HUDViewButtons.cpp (the buttons),
// HUDViewBars.cpp (wallet, energy timer, bars, level rewards, collect effects).
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LevelRewards.h"
#include "game/frame/SingletonInstance.h"
#include "game/frame/effects/CollectFXParticlesData.h"
#include "game/frame/widgets/CurrencyDisplay.h"
#include "game/frame/widgets/KParticleEmission.h"
#include "game/meta/prizes/GachaViewController.h"
#include "game/progression/map/RestaurantImages.h"
#include "game/services/ads/RewardedVideoButton.h"

namespace Brisolo::UI {

class HUDView : public SingletonInstance<HUDView> {
    ENGINE_COMPONENT(HUDView, engine::Component)
public:
    static constexpr const char* kSocialLoggedKey = "Facebook_Logged";
    static constexpr int kSocialLoginGems = 10;

    // ---- buttons
    engine::Ref<engine::Button> amountCoinsButton, amountGemsButton, amountEnergyButton;
    engine::Ref<engine::Button> KitchenOfSkillsButton, socialLoginButton, dailyMissionsButton,
        dailyRewardsButton;
    engine::Ref<engine::Button> gachaButton, settingsButton, specialOffersButton, startGameButton, mapButton;
    engine::Ref<engine::Button> itemShopButton, upgradeButton, backButton;
    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButton;  // free-gem video
    std::vector<engine::Ref<engine::SceneObject>> mapButtons;       // shown on the world map
    std::vector<engine::Ref<engine::SceneObject>> ingameButtons;    // shown in the lobby
    engine::Ref<engine::SceneObject> handAnimation;                 // optional
    std::vector<RestaurantImages> restaurantImages;
    engine::Ref<engine::Image> restaurantImage;  // optional
    // The widgets shown and hidden together; fades in and out.
    engine::Ref<engine::FadingGroup> content;

    // ---- wallet, level and bars
    engine::Ref<engine::Text> scText, hcText, energyText, energyTimerText, energyFeedBackText;
    engine::Ref<engine::Text> nextLevelText, playerStarsText, rewardFillText;
    engine::Ref<engine::Text> prestigeFillText, prestigeLevelText;
    engine::Ref<engine::Image> rewardImage, prestigeImage;
    engine::Ref<engine::Text> experienceText;  // the player's level
    engine::Ref<engine::Image> experienceFill;
    engine::Ref<engine::Animator> levelUpEffect;  // optional
    std::string playTrigger = "play";             // the level-up effect's trigger
    engine::Ref<engine::SceneObject> newGachaPrizes, rewardAvailableNotificationImage;  // badges
    // Collect effects: the emitters and the wallet places their icons fly to.
    engine::Ref<KParticleEmission> goldParticlesOrigin, hcParticlesOrigin, energyParticlesOrigin,
        prestigeParticlesOrigin;
    engine::Ref<engine::SceneObject> coinsTarget, gemsTarget, energyTarget, prestigeTarget;

    // ---- state
    bool IsEnabled = false;
    bool blockMapClick = false;
    bool blockPlayClick = false;
    bool gachaButtonAvailable = true;
    bool onMap = false;  // the hand hint points at the Play button, which the map has not
    bool hasConnectedToSocialNetwork = false;  // this run only
    bool countingFreeEnergyTime = false;
    bool usingTimeCheat = false;
    float oldRewardLevel = 0;
    float gachaElapsedTimeInSec = 0;
    float checkUpgradeTimer = 5;  // seconds between polls for finished upgrades
    float timer = 0;
    std::string previousLevel;  // the level the last wallet refresh showed
    int totalParticleFeedbackTime = 0;
    // Raised by the show routine and one frame after a close leaves no view open while shown.
    engine::Event<> onArriveLobby;
    // Collect effects waiting for the next arrival at the lobby.
    std::deque<CollectFXParticlesData> pendingFeedbacks;
    // Queued energy animations; a show plays the newest.
    std::vector<std::function<void()>> stackHudAnimation;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    // ---- display
    void ToggleVisibility(bool enabled);
    // The show flag alone, without the arrival sequence.
    void ShowHudOnly();
    void CheckUpgradePopupToOpen();
    void ValidateAndOpenUpgradePopUp();
    void ValidateAndOpenPrestigeLevelUp();
    void BlockPlayGameOnLevelUP();

    // ---- buttons
    void OpenItemShopCoin();
    void OpenItemShopGem();
    void OpenItemShop();
    void OpenKitchenOfSkills();
    void OpenSocialLogin();
    void GetSocialLoginReward(bool loggedIn);
    void OpenDailyRewards();
    void OpenDailyMissions();
    void OpenSpecialOffer();
    void OpenGacha();
    void OpenSettings();
    void StartGame();
    void OpenMap();
    void ShowUpgrades();
    void ReturnToPreviousRestaurant();
    void OpenVideoOffer();

    // ---- wallet, bars and effects
    void SetCurrencyText();
    void OnEconomyChange();
    void UpdateEnergyTime();
    void CheckForUpgradesCompleted();
    void UpdateNextLevelButton();
    void UpdateRewardBar();
    void InitPrestigeUI();
    void UpdatePrestigeUI();
    void UIPrestigeUpdatesAndEffects();
    void UIUpdatesAndEffects();
    void ShowRewardScreen(const Models::LevelRewards& rewards);
    void EnableCollectEffect(const CollectFXParticlesData& request);
    CollectFXParticlesData CreateNewFXParticleData(CCollectFXType type, float rate);
    void TriggerEnergyAnimation(bool addEnergy, bool playHudAnimationm);
    void ToggleSpeedUpEnergyRecoverTimer() { usingTimeCheat = !usingTimeCheat; }
    void OnLoadingSceneEnded(const std::string& sceneId);

    void PlayButtonSound();
    // Delayed calls.
    void UnlockMapClick() { blockMapClick = false; }
    void EnableGachaButton() { gachaButtonAvailable = true; }
    void IBlockPlayGameOnLevelUP() { blockPlayClick = false; }

protected:
    void OnInitialize() override;

private:
    // The views' idle event: an arrival while shown, at most once a frame however many closes ended
    // together.
    void ArriveAtLobby();
    void ApplyButtonRules(bool shown);
    void ApplyKitchenRule();
    void EnableDisableButtons(bool mapShown);
    // Opens the shop on a tab, unless a view is open.
    void OpenShopTab(const char* tab);
    // Whether a handler must do nothing: a view is open.
    bool AViewIsOpen() const;
    void OnArrivedAtLobby();
    void ZoomLobbyCamera(bool showing);
    // What the bars show, for the log of scripted runs.
    void LogBars() const;
    void SetFill(engine::Image* image, float fill, bool animated);
    void SetLabel(engine::Text* label, const std::string& text);
    engine::Routine DoAnimation(bool enabled);
    engine::Routine ShowOnly();
    engine::Routine RewardScreenRoutine(Models::LevelRewards rewards);
    engine::Routine PrestigeSequence();
    bool ValidateAndOpenDailyRewards();
    KParticleEmission* EmitterOf(CCollectFXType type) const;
    engine::SceneObject* TargetOf(CCollectFXType type) const;

    std::optional<std::uint64_t> lastArrivalFrame_;
    engine::Ref<CurrencyDisplay> scDisplay, hcDisplay;
    engine::Ref<GachaViewController> gachaVC;
};

}  // namespace Brisolo::UI
