/*
 * Runs the life cycle of the hub overlay: it installs hooks that other systems call, wires the
 * widgets, polls for changes each frame, and shows or hides the content with a fade.
 * ToggleVisibility sets the buttons at once and starts DoAnimation, which flips IsEnabled after a
 * short wait, raises onArriveLobby and then may open a popup. A close that leaves no view open
 * raises the same event through ArriveAtLobby. IsEnabled is the shared state: arrival, the upgrade
 * poll and the upgrade popup gate depend on it.
 */
#include "game/hub/hud/HUDView.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/effects/CollectEffects.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/LevelHooks.h"
#include "game/hub/hud/HubButtonRules.h"
#include "game/hub/hud/RestaurantCameraZoom.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/prizes/GachaViewController.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/UpgradePopupGate.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/services/social/SocialLoginManager.h"

namespace Brisolo::UI {
namespace {

// Equal to the 0.3 s that DoAnimation waits after starting the fade; a longer fade would still be
// running when the arrival is raised.
constexpr float kFadeTime = 0.3f;

// Null covers both a missing manager and a profile that is still loading, so callers need one test
// before they read playerData.
Managers::PlayerManager* LoadedPlayer() {
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? player : nullptr;
}

// Without a loaded profile the count is 0, so the star rules treat the player as a beginner.
int PlayerStars() {
    const Managers::PlayerManager* player = LoadedPlayer();
    return player ? player->playerData->playerStars : 0;
}

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

}  // namespace

// Makes these methods callable by name. BlockPlayGameOnLevelUP relies on it when it passes a name
// to Invoke, so renaming such a method means changing the string in both places.
ENGINE_REGISTER_COMPONENT(HUDView) {
    type.Method("CheckUpgradePopupToOpen", &HUDView::CheckUpgradePopupToOpen);
    type.Method("UnlockMapClick", &HUDView::UnlockMapClick);
    type.Method("EnableGachaButton", &HUDView::EnableGachaButton);
    type.Method("IBlockPlayGameOnLevelUP", &HUDView::IBlockPlayGameOnLevelUP);
    type.Method("ToggleSpeedUpEnergyRecoverTimer", &HUDView::ToggleSpeedUpEnergyRecoverTimer);
    type.Method("PlayButtonSound", &HUDView::PlayButtonSound);
}

void HUDView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("amountCoinsButton", amountCoinsButton);
    visitor.Field("amountGemsButton", amountGemsButton);
    visitor.Field("amountEnergyButton", amountEnergyButton);
    visitor.Field("KitchenOfSkillsButton", KitchenOfSkillsButton);
    visitor.Field("socialLoginButton", socialLoginButton);
    visitor.Field("dailyMissionsButton", dailyMissionsButton);
    visitor.Field("dailyRewardsButton", dailyRewardsButton);
    visitor.Field("gachaButton", gachaButton);
    visitor.Field("settingsButton", settingsButton);
    visitor.Field("specialOffersButton", specialOffersButton);
    visitor.Field("startGameButton", startGameButton);
    visitor.Field("mapButton", mapButton);
    visitor.Field("itemShopButton", itemShopButton);
    visitor.Field("upgradeButton", upgradeButton);
    visitor.Field("backButton", backButton);
    visitor.Field("rewardedVideoButton", rewardedVideoButton);
    visitor.Field("mapButtons", mapButtons);
    visitor.Field("ingameButtons", ingameButtons);
    visitor.Field("handAnimation", handAnimation);
    visitor.Field("restaurantImages", restaurantImages);
    visitor.Field("restaurantImage", restaurantImage);
    visitor.Field("content", content);
    visitor.Field("scText", scText);
    visitor.Field("hcText", hcText);
    visitor.Field("energyText", energyText);
    visitor.Field("energyTimerText", energyTimerText);
    visitor.Field("energyFeedBackText", energyFeedBackText);
    visitor.Field("nextLevelText", nextLevelText);
    visitor.Field("playerStarsText", playerStarsText);
    visitor.Field("rewardFillText", rewardFillText);
    visitor.Field("prestigeFillText", prestigeFillText);
    visitor.Field("prestigeLevelText", prestigeLevelText);
    visitor.Field("rewardImage", rewardImage);
    visitor.Field("prestigeImage", prestigeImage);
    visitor.Field("experienceText", experienceText);
    visitor.Field("experienceFill", experienceFill);
    visitor.Field("levelUpEffect", levelUpEffect);
    visitor.Field("playTrigger", playTrigger);
    visitor.Field("checkUpgradeTimer", checkUpgradeTimer);
    visitor.Field("newGachaPrizes", newGachaPrizes);
    visitor.Field("rewardAvailableNotificationImage", rewardAvailableNotificationImage);
    visitor.Field("goldParticlesOrigin", goldParticlesOrigin);
    visitor.Field("hcParticlesOrigin", hcParticlesOrigin);
    visitor.Field("energyParticlesOrigin", energyParticlesOrigin);
    visitor.Field("prestigeParticlesOrigin", prestigeParticlesOrigin);
    visitor.Field("coinsTarget", coinsTarget);
    visitor.Field("gemsTarget", gemsTarget);
    visitor.Field("energyTarget", energyTarget);
    visitor.Field("prestigeTarget", prestigeTarget);
}

void HUDView::OnInitialize() {
    SingletonInstance::OnInitialize();
    engine::BindFieldsByName(
        *this, {"handAnimation", "restaurantImage", "rewardAvailableNotificationImage", "levelUpEffect"});
    ViewManager::OnIdle().Subscribe(*this, [this] { ArriveAtLobby(); });
    // The installed hooks capture nothing and look the HUD up on each call, so they do nothing
    // while no instance exists instead of holding a pointer to a destroyed one.
    CollectEffects::InstallPlayer([](const CollectFXParticlesData& request) {
        if (HUDView* hud = GetInstance()) hud->EnableCollectEffect(request);
    });
    Gameplay::LevelHooks::InstallHideHud([] {
        if (HUDView* hud = GetInstance()) hud->ToggleVisibility(false);
    });
    // A prestige update refreshes the display and then locks Play for a moment. A queued effect is
    // merely stored in pendingFeedbacks here, to wait for an arrival at the lobby.
    HubPrestigeHooks::Install({.prestigeUpdate =
                                   [] {
                                       if (HUDView* hud = GetInstance()) {
                                           hud->UIPrestigeUpdatesAndEffects();
                                           hud->BlockPlayGameOnLevelUP();
                                       }
                                   },
                               .queueEffect =
                                   [](const CollectFXParticlesData& request) {
                                       if (HUDView* hud = GetInstance())
                                           hud->pendingFeedbacks.push_back(request);
                                   }});
    // The gate is open only while the HUD exists and is shown.
    Managers::UpgradePopupGate::Install([] {
        const HUDView* hud = GetInstance();
        return hud && hud->IsEnabled;
    });
    // The event is shared by all HUD components, so one that is not the singleton instance must
    // ignore it.
    Managers::PlayerEconomyManager::onEnergyAdded().Subscribe(*this, [this](bool animate) {
        if (IsTheInstance()) TriggerEnergyAnimation(true, animate);
    });
}

void HUDView::Start() {
    if (!IsTheInstance()) return;
    if (scText) scDisplay = scText->gameObject().GetComponent<CurrencyDisplay>();
    if (hcText) hcDisplay = hcText->gameObject().GetComponent<CurrencyDisplay>();
    Managers::PlayerEconomyManager::onEconomyChangeDelegate().Subscribe(*this, [this] { OnEconomyChange(); });
    Managers::PlayerManager::onRewardAchieved().Subscribe(
        *this, [this](const Models::LevelRewards& rewards) { ShowRewardScreen(rewards); });
    SetCurrencyText();
    // Clears the button's earlier listeners before adding the HUD's own, so a click runs the
    // handler once even if the button was wired before. Unbound buttons are skipped.
    const auto wire = [this](const engine::Ref<engine::Button>& button, void (HUDView::*handler)()) {
        if (!button) return;
        button->onClick.Clear();
        button->onClick.Subscribe(*this, [this, handler] { (this->*handler)(); });
    };
    wire(amountCoinsButton, &HUDView::OpenItemShopCoin);
    wire(amountGemsButton, &HUDView::OpenItemShopGem);
    wire(amountEnergyButton, &HUDView::OpenItemShop);
    wire(itemShopButton, &HUDView::OpenItemShop);
    wire(KitchenOfSkillsButton, &HUDView::OpenKitchenOfSkills);
    wire(socialLoginButton, &HUDView::OpenSocialLogin);
    // The names cross over here: dailyMissionsButton opens the daily rewards and
    // dailyRewardsButton the daily missions. ApplyButtonRules pairs them the same way, with
    // dailyBonus and dailyGoals, so change both places together.
    wire(dailyMissionsButton, &HUDView::OpenDailyRewards);
    wire(dailyRewardsButton, &HUDView::OpenDailyMissions);
    wire(specialOffersButton, &HUDView::OpenSpecialOffer);
    wire(gachaButton, &HUDView::OpenGacha);
    wire(settingsButton, &HUDView::OpenSettings);
    wire(startGameButton, &HUDView::StartGame);
    wire(mapButton, &HUDView::OpenMap);
    wire(upgradeButton, &HUDView::ShowUpgrades);
    wire(backButton, &HUDView::ReturnToPreviousRestaurant);
    if (rewardedVideoButton)
        rewardedVideoButton->AddActionOnClickListener([this] { OpenVideoOffer(); }, [] {});
    if (const ViewManager* views = ViewManager::GetInstance())
        gachaVC = views->GetViewController<GachaViewController>();
    // Needed at start because the full set of button rules runs only when ToggleVisibility is
    // called.
    ApplyKitchenRule();
    SetActive(socialLoginButton, !Services::SocialLoginManager::GetInstance()->IsLogged());
    if (GameSceneManager* switcher = GameSceneManager::GetInstance())
        switcher->onLoadingFinished.Subscribe(
            *this, [this](const std::string& scene) { OnLoadingSceneEnded(scene); });
    onArriveLobby.Subscribe(*this, [this] { UIUpdatesAndEffects(); });
    Managers::MissionManager::onRewardToCollectDelegate().Subscribe(*this, [this](bool waiting) {
        if (rewardAvailableNotificationImage) rewardAvailableNotificationImage->SetActive(waiting);
    });
    // Puts the content straight into the state IsEnabled asks for, without a fade, so that the
    // first DoAnimation starts from a matching alpha and active flag.
    if (content) {
        content->alpha = IsEnabled ? 1.0f : 0.0f;
        content->gameObject().SetActive(IsEnabled);
    }
}

// Waits for a loaded profile. The energy countdown and the prize badge are refreshed even while
// the HUD is hidden; the upgrade poll checks IsEnabled itself.
void HUDView::Update() {
    if (!IsTheInstance() || !LoadedPlayer()) return;
    UpdateEnergyTime();
    if (gachaVC && newGachaPrizes) {
        // Counted once per run: from 5 s on the badge follows the machine every frame.
        if (gachaElapsedTimeInSec < 5) gachaElapsedTimeInSec += engine::Time::DeltaTime();
        if (gachaElapsedTimeInSec >= 5) newGachaPrizes->SetActive(gachaVC->HasNewPrizes());
    }
    CheckForUpgradesCompleted();
}

// Here timer is the running countdown and checkUpgradeTimer the period. With a period of 5, a poll
// sets timer to 5 and the next one comes about 5 s later; timer starts at 0, so the first shown
// frame polls at once.
void HUDView::CheckForUpgradesCompleted() {
    if (timer > 0) timer -= engine::Time::DeltaTime();
    // Hidden, the timer stays expired: the poll runs on the first shown frame.
    if (timer > 0 || !IsEnabled) return;
    Managers::PlayerManager* player = LoadedPlayer();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (player && restaurants && !restaurants->CurrentRestaurantId().empty())
        player->CheckAndUpdateUpgradeInProgress(restaurants->CurrentRestaurantId(), false);
    // Restarted even when no player or restaurant was ready, so a failed attempt is repeated after
    // a full period and not on every frame.
    timer = checkUpgradeTimer;
}

void HUDView::ArriveAtLobby() {
    if (!IsTheInstance() || !IsEnabled) return;
    const std::uint64_t frame = engine::Time::FrameCount();
    // The frame number is kept as an optional, so the first arrival is never mistaken for a
    // repeat. The check covers this path alone; the raises in DoAnimation do not pass through it.
    if (lastArrivalFrame_ == frame) return;
    lastArrivalFrame_ = frame;
    onArriveLobby.Raise();
}

bool HUDView::AViewIsOpen() const {
    const ViewManager* views = ViewManager::GetInstance();
    return views && views->HasAnyViewOpened();
}

void HUDView::PlayButtonSound() {
    SoundHook::Play("kSFXButtonIn");
}

// ---- show and hide

void HUDView::ToggleVisibility(bool enabled) {
    // IsEnabled does not change until the routine has waited 0.2 s, so code that runs right after
    // this call still sees the old value. The button rules below therefore take the requested
    // state as an argument.
    StartRoutine(DoAnimation(enabled));
    ApplyButtonRules(enabled);
    if (restaurantImage) {
        const auto* restaurants = Managers::RestaurantManager::GetInstance();
        const std::string id = restaurants ? restaurants->CurrentRestaurantId() : std::string();
        // The first entry for the current restaurant wins; with no match the picture stays as it
        // was.
        for (const RestaurantImages& entry : restaurantImages) {
            if (entry.restaurantName != id) continue;
            restaurantImage->LoadSprite(entry.restarantSprite);
            restaurantImage->preserveAspect = true;
            break;
        }
    }
    if (enabled) {
        UpdateNextLevelButton();
        UpdateRewardBar();
    }
    // Released on hiding as well as on showing, so a map click blocked earlier does not stay
    // blocked.
    blockMapClick = false;
}

// Gathers the player's stars, the starter pack flag and the kitchen's star requirement, and lets
// ButtonsFor decide. Missing managers count as 0 stars, no pack and no requirement.
void HUDView::ApplyButtonRules(bool shown) {
    const Managers::PlayerManager* player = LoadedPlayer();
    HubPlayer state;
    state.stars = PlayerStars();
    state.starterPackCollected = player && player->playerData->hasCollectedStartedPack;
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    state.kitchenStars = powerUps ? powerUps->GetLowestLevelRequirementPowerUp() : 0;
    const HubButtonVisibility buttons = ButtonsFor(state, shown);
    // The rules know nothing of the map, so the hint is held back here while the map is shown.
    if (handAnimation) handAnimation->SetActive(buttons.handHint && !onMap);
    SetActive(itemShopButton, buttons.starterOffer);
    SetActive(dailyMissionsButton, buttons.dailyBonus);
    SetActive(mapButton, buttons.map);
    SetActive(gachaButton, buttons.prizeMachine);
    SetActive(dailyRewardsButton, buttons.dailyGoals);
    SetActive(KitchenOfSkillsButton, buttons.kitchenOfSkills);
}

// The player needs at least the lowest star requirement among the power-ups: with a requirement of
// 4, 3 stars hide the button and 4 show it. Without a power-up manager the requirement is 0 and
// the button shows.
void HUDView::ApplyKitchenRule() {
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    SetActive(KitchenOfSkillsButton,
              PlayerStars() >= (powerUps ? powerUps->GetLowestLevelRequirementPowerUp() : 0));
}

void HUDView::OnLoadingSceneEnded(const std::string& sceneId) {
    const std::string& mapScene = GameConfiguration::Get().MapScene;
    // With no map scene configured, every loaded scene counts as the lobby; the empty test also
    // keeps an empty name from reaching GuidOf.
    EnableDisableButtons(!mapScene.empty() && sceneId == GameSceneManager::GuidOf(mapScene));
    oldRewardLevel = 0;
}

// Switches the two button groups, then applies the star rules for the lobby. Those must come after
// the loops, which would otherwise turn on a listed button the player has not earned yet.
void HUDView::EnableDisableButtons(bool mapShown) {
    onMap = mapShown;
    for (const auto& object : mapButtons) SetActive(object.Get(), onMap);
    for (const auto& object : ingameButtons) SetActive(object.Get(), !onMap);
    if (onMap && handAnimation) handAnimation->SetActive(false);
    if (onMap || ingameButtons.empty()) return;
    const int stars = PlayerStars();
    // At 0 or 1 star the hand hint shows, at 2 neither it nor the map button does, and from 3 the
    // map button appears.
    SetActive(mapButton, stars > 2);
    if (handAnimation) handAnimation->SetActive(stars <= 1);
}

void HUDView::ZoomLobbyCamera(bool showing) {
    RestaurantCameraZoom* zoom = RestaurantCameraZoom::GetInstance();
    if (!zoom) return;
    if (showing)
        zoom->ZoomOut();
    else
        zoom->ZoomIn();
}

// Carries out a show or hide in timed steps: camera, fade, flag, queued energy animation, arrival,
// then popups. With no effect time added, the popup checks come about 1.5 s after the start (0.2 +
// 0.3 + 1.0).
engine::Routine HUDView::DoAnimation(bool enabled) {
    ZoomLobbyCamera(enabled);
    co_await engine::Seconds(0.2f);
    // IsEnabled still holds the old state here, so a request for the state already reached skips
    // the fade. This test must stay ahead of the assignment below.
    if (content && IsEnabled != enabled) {
        engine::FadingGroup* group = content.Get();
        // Input follows the request at once, so a HUD that is fading out no longer takes taps. The
        // object is activated before a fade in, but deactivated only after a fade out has
        // finished, or the fade would not be seen.
        group->interactable = enabled;
        if (enabled) group->gameObject().SetActive(true);
        engine::FadeTo(*group, enabled ? 1.0f : 0.0f, kFadeTime).OnComplete([group, enabled] {
            if (!enabled) group->gameObject().SetActive(false);
        });
    }
    IsEnabled = enabled;
    co_await engine::Seconds(0.3f);
    const auto* player = LoadedPlayer();
    const bool freeEnergy = player && player->HasEnergyFreeTime();
    if (!stackHudAnimation.empty() && enabled && !freeEnergy) {
        // Moved out and popped before the call, so an animation that queues another one cannot
        // disturb the entry being run. Older entries stay for later shows.
        std::function<void()> newest = std::move(stackHudAnimation.back());
        stackHudAnimation.pop_back();
        // One animation is played per show: with three queued, the third runs and two remain.
        newest();
    } else if (freeEnergy) {
        // During free energy the queued animations are discarded, on a hide as well as on a show.
        stackHudAnimation.clear();
    }
    // Zeroed before the raise, so the wait below counts only time added from here on: 3 gives a
    // wait of 4 s, and 0 gives 1 s. The raise also happens on a hide, so handlers can run while
    // IsEnabled is false.
    totalParticleFeedbackTime = 0;
    onArriveLobby.Raise();
    co_await engine::Seconds(static_cast<float>(totalParticleFeedbackTime) + 1.0f);
    // Checked again after the wait, because the HUD may have been hidden or a view opened in the
    // meantime.
    if (!IsEnabled || AViewIsOpen()) co_return;
    // Rewards come before the upgrade popup. When they are waiting the routine ends here, without
    // the second raise.
    if (ValidateAndOpenDailyRewards()) co_return;
    ValidateAndOpenUpgradePopUp();
    onArriveLobby.Raise();
}

void HUDView::ShowHudOnly() {
    StartRoutine(ShowOnly());
}

// Shows the content at full alpha without a fade, an arrival event, popups or button rules.
// Because it sets IsEnabled, a later ToggleVisibility(true) skips the fade but still runs the rest
// of its sequence.
engine::Routine HUDView::ShowOnly() {
    ZoomLobbyCamera(true);
    co_await engine::Seconds(0.2f);
    if (content) {
        content->gameObject().SetActive(true);
        content->interactable = true;
        content->alpha = 1;
    }
    IsEnabled = true;
}

// Returns true when a reward was waiting and the missions were asked to open, which tells
// DoAnimation to stop. The daily goals check runs first and takes place even when the result is
// false.
bool HUDView::ValidateAndOpenDailyRewards() {
    Managers::MissionManager* missions = Managers::MissionManager::GetInstance();
    if (!missions || !missions->HasEnoughLevel()) return false;
    missions->CheckDailyGoalsAvailablePopup();
    if (!missions->CheckNewRewardToCollect()) return false;
    OpenDailyMissions();
    return true;
}

void HUDView::ValidateAndOpenUpgradePopUp() {
    const Managers::PlayerManager* player = LoadedPlayer();
    // Starts with an upgradeStageCount of 3; without a loaded profile nothing opens.
    if (player && player->playerData->upgradeStageCount > 2) CheckUpgradePopupToOpen();
}

// Sets blockPlayClick now and has it cleared 2.25 s later by the method named in the string, which
// must match the name registered above or the block would not be lifted.
void HUDView::BlockPlayGameOnLevelUP() {
    blockPlayClick = true;
    Invoke("IBlockPlayGameOnLevelUP", 2.25f);
}

}  // namespace Brisolo::UI
