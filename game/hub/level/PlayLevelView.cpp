/*
 * Fills the level start screen and guards the buttons that lead away from it. Init is the entry
 * point: it stores the play action, fills in level, goals, power-up slots and reward bar, and
 * finally decides whether the upgrade tutorial marker shows. Two flags then gate input:
 * isTutorialActive blocks play and close until the upgrade shop is opened, and isOpeningLevel
 * ignores repeated presses until a delayed call clears it. If the level cannot be read, the play
 * button is disabled.
 */
#include "game/hub/level/PlayLevelView.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/OptionalGoalsComponent.h"
#include "game/hub/level/PlayLevelViewController.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Returns the key of the first configured restaurant with this id, or an empty string when none
// matches.
std::string RestaurantNameKey(const std::string& restaurantId) {
    for (const RestaurantMap& entry : GameConfiguration::Get().restaurants)
        if (entry.restaurantId == restaurantId) return entry.restaurantNamelocalekey;
    return {};
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PlayLevelView) {
    type.Method("OpenInfoPopup", &PlayLevelView::OpenInfoPopup);
    type.Method("CloseInfoPopup", &PlayLevelView::CloseInfoPopup);
    type.Method("CloseView", &PlayLevelView::CloseView);
    type.Method("BackToPreGameView", &PlayLevelView::BackToPreGameView);
    type.Method("OpenUpgradeView", &PlayLevelView::OpenUpgradeView);
    // Init and OpenUpgradeView schedule this method by the same string, so all three have to
    // change together.
    type.Method("DelayedEnableOpenLevel", &PlayLevelView::DelayedEnableOpenLevel);
    type.Method("OpenDailyBonusView", &PlayLevelView::OpenDailyBonusView);
    type.Method("PlayButtonSound", &PlayLevelView::PlayButtonSound);
}

void PlayLevelView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("restaurantName", restaurantName);
    visitor.Field("levelText", levelText);
    visitor.Field("coinsText", coinsText);
    visitor.Field("humorText", humorText);
    visitor.Field("rewardText", rewardText);
    visitor.Field("rewardFillValue", rewardFillValue);
    visitor.Field("rewardFill", rewardFill);
    visitor.Field("completeReward", completeReward);
    visitor.Field("inProgressReward", inProgressReward);
    visitor.Field("noRestriction", noRestriction);
    visitor.Field("restriction", restriction);
    visitor.Field("closeButton", closeButton);
    visitor.Field("backButton", backButton);
    visitor.Field("playButton", playButton);
    visitor.Field("infoButton", infoButton);
    visitor.Field("infoPopup", infoPopup);
    visitor.Field("infoPopupFader", infoPopupFader);
    visitor.Field("tutorialObject", tutorialObject);
    visitor.Field("powerUpSlots", powerUpSlots);
}

// The references are bound before Start and Init use them to wire buttons.
void PlayLevelView::Awake() {
    engine::BindFieldsByName(*this);
}

// The play button is not wired here, because its action arrives with Init.
void PlayLevelView::Start() {
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, backButton, [this] { BackToPreGameView(); });
    WireButton(*this, infoButton, [this] { OpenInfoPopup(); });
}

// Prepares the screen for one level; call it again for another. The tutorial flag is cleared at
// the start and may be set again by ShowUpgradeTutorialMarker at the end, so a flag left from an
// earlier showing does not block the play button.
void PlayLevelView::Init(std::function<void()> playAction, std::int32_t level, std::int32_t season) {
    isTutorialActive = false;
    // The action is moved into the handler, which keeps it for as long as the button keeps the
    // handler.
    WireButton(*this, playButton, [this, playAction = std::move(playAction)] {
        // Both flags are read at the press, not at wiring, so a marker shown later in Init still
        // blocks play.
        if (!isTutorialActive && !isOpeningLevel) {
            Invoke("DelayedEnableOpenLevel", kOpenLevelDelay);
            playAction();
        }
        // The sound plays for a blocked press too.
        PlayButtonSound();
    });
    const bool filled = FillLevel(level, season);
    // Set in both directions, so a screen that failed to fill once becomes playable again when a
    // later level fills.
    if (playButton) playButton->interactable = filled;
    InitSlots();
    UpdateRewardBar();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (restaurantName && restaurants)
        restaurantName->UpdateText(RestaurantNameKey(restaurants->CurrentRestaurantId()));
    ShowUpgradeTutorialMarker();
}

// Looks up the number and the level data before writing any text, so a season or level outside the
// content leaves the earlier texts untouched. False means there is nothing to play, and Init
// disables the play button.
bool PlayLevelView::FillLevel(std::int32_t level, std::int32_t season) {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) {
        engine::Log::Error("The level start screen opened with no restaurant loaded");
        return false;
    }
    try {
        const auto& content = *restaurants->CurrentRestaurantData();
        const std::int32_t number = Managers::DisplayLevelNumber(content, season, level);
        const Models::SeasonLevel seasonLevel = content.GetSeasonLevel(season, level);
        if (levelText) {
            levelText->UpdateText(kPlayerLevelLocaleKey);
            levelText->ChangeParameter(kLevelIndex, std::to_string(number));
        }
        // The coin goal shown is the first star tier of the normal mode.
        if (coinsText) coinsText->SetText(std::to_string(seasonLevel.starTierNormalMode.firstTier));
        // The figure shown is the number of customer orders in the level: 12 entries read as "12".
        if (humorText) humorText->SetText(std::to_string(seasonLevel.customerOrder.size()));
        // Goals are looked up by the display number, not by season and level, so the converted
        // value is passed.
        SetSecondaryGoals(number);
        return true;
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("The level start screen has no level to show: {}", error.what());
        return false;
    }
}

void PlayLevelView::InitSlots() {
    if (powerUpSlots) powerUpSlots->FillSlots();
}

// Shows either the finished state or the progress state. With reward level 3 and target 5 the text
// reads "3/5" and the bar takes its fraction from Fill; at 5 of 5 the finished object replaces
// them.
void PlayLevelView::UpdateRewardBar() {
    const auto* player = Managers::PlayerManager::GetInstance();
    // Without a player the bar keeps whatever it showed before.
    if (!player) return;
    const Managers::RestaurantRewards rewards = player->GetRestaurantRewards();
    const bool complete = rewards.rewardLevel == rewards.target;
    Show(completeReward, complete);
    Show(inProgressReward, !complete);
    // The progress widgets are hidden by now, so filling them would have no effect on screen.
    if (complete) return;
    if (rewardFillValue)
        rewardFillValue->SetText(std::to_string(rewards.rewardLevel) + "/" + std::to_string(rewards.target));
    if (rewardText)
        rewardText->UpdateText(kRewardStepLocaleKey,
                               {std::to_string(rewards.tier), std::to_string(rewards.seasons)});
    if (rewardFill) rewardFill->fillAmount = rewards.Fill();
}

// Finds the first non-null objectives entry for this display number and shows the restriction
// panel, or the no-restriction one when there is none. Exactly one of the two is switched on, so a
// level without goals does not keep the panel of the level before it.
void PlayLevelView::SetSecondaryGoals(std::int32_t levelNumber) {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    const Models::LevelObjectives* objectives = nullptr;
    if (restaurants && restaurants->CurrentRestaurantData()) {
        for (const auto& entry : restaurants->CurrentRestaurantData()->levelObjectives) {
            if (entry && entry->level == levelNumber) {
                objectives = entry.get();
                break;
            }
        }
    }
    Show(noRestriction, !objectives);
    Show(restriction, objectives != nullptr);
    if (!objectives || !restriction) return;
    if (auto* goals = restriction->GetComponent<OptionalGoalsComponent>())
        goals->InitGoals(false, *objectives, nullptr);
}

// Reads the slots at the moment of the call, so it reflects the latest selection; without slots
// the result is an empty list.
std::vector<std::string> PlayLevelView::GetSelectedPowerUps() const {
    return powerUpSlots ? powerUpSlots->GetSelectedPowerUps() : std::vector<std::string>{};
}

void PlayLevelView::ShowUpgradeTutorialMarker() {
    // Hidden first, so each early return below leaves the marker off.
    Show(tutorialObject, false);
    auto* player = Managers::PlayerManager::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!player || !player->playerData || !restaurants) return;
    // The marker is for the tutorial restaurant, with the tutorial not yet completed and at least
    // 2 stars: 1 star returns here, 2 go on.
    if (restaurants->CurrentRestaurantId() != kTutorialRestaurant ||
        player->playerData->upgradeTutorialComplete || player->playerData->playerStars < 2)
        return;
    const Managers::RestaurantSaveData* record = player->GetRestaurantSaveData(kTutorialRestaurant);
    // One saved upgrade is enough to show the player knows the shop. A missing record or missing
    // upgrade data counts as no upgrades.
    if (record && record->upgradeSaveData && !record->upgradeSaveData->empty()) return;
    Show(tutorialObject, true);
    // From here play and close are blocked until OpenUpgradeView or the next Init clears the flag.
    isTutorialActive = true;
}

// The popup and its fader switch together, so the background is not left dimmed without a popup.
void PlayLevelView::ShowInfoPopup(bool show) {
    Show(infoPopup, show);
    Show(infoPopupFader, show);
}

void PlayLevelView::OpenInfoPopup() {
    PlayButtonSound();
    ShowInfoPopup(true);
}

void PlayLevelView::CloseInfoPopup() {
    PlayButtonSound();
    ShowInfoPopup(false);
}

void PlayLevelView::CloseView() {
    // Returns before the sound, so a press during the tutorial does nothing at all.
    if (isTutorialActive) return;
    PlayButtonSound();
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PlayLevelViewController>(true);
    Show(tutorialObject, false);
}

void PlayLevelView::BackToPreGameView() {
    PlayButtonSound();
    if (ViewManager* views = ViewManager::GetInstance()) {
        // The level selector is opened from the callback handed to the close call, not directly
        // after it. The callback captures nothing and looks the manager up again, so it does not
        // rely on this view still existing.
        views->CloseViewController<PlayLevelViewController>(true, [] {
            if (ViewManager* manager = ViewManager::GetInstance())
                manager->OpenViewController(ViewType(kLevelSelectorView));
        });
    }
}

void PlayLevelView::OpenUpgradeView() {
    // A second press within kOpenLevelDelay ends here, so the shop is not requested twice.
    if (isOpeningLevel) return;
    isOpeningLevel = true;
    Invoke("DelayedEnableOpenLevel", kOpenLevelDelay);
    if (ViewManager* views = ViewManager::GetInstance()) views->PopViewController(ViewType(kUpgradeShopView));
    // Opening the shop is the step the marker points to, so the flag is cleared and play and close
    // work again.
    isTutorialActive = false;
    Show(tutorialObject, false);
}

// Runs through Invoke after the delay and lifts the block that OpenUpgradeView placed on itself
// and on the play button.
void PlayLevelView::DelayedEnableOpenLevel() {
    isOpeningLevel = false;
}

void PlayLevelView::OpenDailyBonusView() {
    if (auto* dailyBonus = Managers::DailyBonusManager::GetInstance()) dailyBonus->OpenDailyBonusView();
}

// Wraps the shared popup sound in a member so that it can be registered by name.
void PlayLevelView::PlayButtonSound() {
    PlayButtonInSound();
}

}  // namespace Brisolo::UI
