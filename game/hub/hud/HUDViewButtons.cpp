/*
 * Answers the taps on the hub's buttons, mostly by playing the button sound and asking the view
 * manager for a screen by name. Many handlers first refuse the tap while another view is open;
 * settings, the video offer and the way back to the restaurant do not. The prize machine and the
 * map also use a flag and a delayed call to hold off a quick second tap. Social login ends in a
 * callback that pays a one-time reward, and CheckUpgradePopupToOpen looks for an upgrade to
 * suggest.
 */
#include <any>

#include "engine/storage/StoredSettings.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/hud/HubNavigation.h"
#include "game/hub/shop/ItemShopViewController.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/prizes/GachaLockedViewController.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/ads/AdvertisementManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/social/SocialLoginManager.h"

namespace Brisolo::UI {
namespace {

ViewManager* Views() {
    return ViewManager::GetInstance();
}

// Does nothing without a view manager, so handlers can call it unchecked.
void Open(const char* screen, std::any parameter = {}) {
    if (ViewManager* views = Views()) views->OpenViewController(screen, std::move(parameter));
}

void Pop(const char* screen) {
    if (ViewManager* views = Views()) views->PopViewController(screen);
}

engine::StoredSettings* Settings() {
    return engine::Engine::Current().Service<engine::StoredSettings>();
}

}  // namespace

void HUDView::OpenShopTab(const char* tab) {
    if (AViewIsOpen()) return;
    PlayButtonSound();
    Open("ItemShopViewController");
    // The tab is chosen after the open request; without a shop controller that step is skipped.
    if (ViewManager* views = Views())
        if (auto* shop = views->GetViewController<ItemShopViewController>()) shop->SetTab(tab);
}

void HUDView::OpenItemShopCoin() {
    OpenShopTab("coin");
}

void HUDView::OpenItemShopGem() {
    OpenShopTab("gem");
}

void HUDView::OpenItemShop() {
    OpenShopTab("offer");
}

void HUDView::OpenKitchenOfSkills() {
    if (AViewIsOpen()) return;
    PlayButtonSound();
    Open("KitchenOfSkillsViewController");
}

void HUDView::OpenSocialLogin() {
    if (hasConnectedToSocialNetwork) return;
    const auto* ads = Managers::AdvertisementManager::GetInstance();
    // A missing advertisement manager counts as not blocking. The login result arrives later
    // through GetSocialLoginReward.
    if ((ads && ads->blockButtons) || AViewIsOpen()) return;
    Services::SocialLoginManager::GetInstance()->LogIn(
        [this](bool loggedIn) { GetSocialLoginReward(loggedIn); }, this);
    PlayButtonSound();
}

void HUDView::GetSocialLoginReward(bool loggedIn) {
    if (!loggedIn) {
        hasConnectedToSocialNetwork = false;
        return;
    }
    // A stored setting, not the save: once per device, whatever happens to the profile.
    engine::StoredSettings* settings = Settings();
    // The key reads 0 until the first login, which adds the gems and writes 1; a later login finds
    // 1 and only hides the button. Without stored settings no gems are added, as a repeat could
    // not be told apart.
    if (settings && settings->GetInt(kSocialLoggedKey, 0) == 0) {
        if (auto* economy = Managers::PlayerEconomyManager::GetInstance()) economy->AddHC(kSocialLoginGems);
        settings->SetInt(kSocialLoggedKey, 1);
    }
    hasConnectedToSocialNetwork = true;
    if (socialLoginButton) socialLoginButton->gameObject().SetActive(false);
}

void HUDView::OpenDailyRewards() {
    if (!Views() || AViewIsOpen()) return;
    PlayButtonSound();
    if (auto* bonus = Managers::DailyBonusManager::GetInstance()) bonus->OpenDailyBonusView();
}

void HUDView::OpenDailyMissions() {
    if (!Views() || AViewIsOpen() || !IsEnabled) return;
    // The mission state is brought up to date before the screen is requested; without a mission
    // manager the screen is still requested.
    if (auto* missions = Managers::MissionManager::GetInstance();
        missions && missions->CanShowNewDailyGoalsAvailablePopup()) {
        missions->CheckDailyGoalsAvailablePopup();
        missions->UpdateMissionBoxesState();
        missions->CheckNewRewardToCollect();
    }
    Pop("DailyGoalsViewController");
    PlayButtonSound();
}

void HUDView::OpenSpecialOffer() {
    if (AViewIsOpen()) return;
    Open("SpecialOfferViewController");
    PlayButtonSound();
}

void HUDView::OpenGacha() {
    if (AViewIsOpen() || !Views()) return;
    GachaViewController* gacha = Views()->GetViewController<GachaViewController>();
    // A missing controller skips the level check and falls to the branch below, which is why gacha
    // is tested again before Init.
    if (gacha && !gacha->HasEnoughLevel()) {
        Pop("GachaLockedViewController");
        if (auto* locked = Views()->GetViewController<GachaLockedViewController>())
            locked->Init(gacha->gachaUnlockLevel);
    } else if (gachaButtonAvailable) {
        // Cleared before the screen is requested, so a second tap within the delay opens nothing,
        // though it still plays the sound and sends the event. Invoke finds its method by name, so
        // renaming EnableGachaButton means changing this string too.
        gachaButtonAvailable = false;
        Invoke("EnableGachaButton", 2);
        Pop("GachaViewController");
        if (gacha) gacha->Init();
    }
    PlayButtonSound();
    if (auto* attribution = Managers::AttributionManager::GetInstance())
        attribution->SendEvent("gacha_button_clicked");
}

void HUDView::OpenSettings() {
    PlayButtonSound();
    Open("SettingsViewController");
}

void HUDView::StartGame() {
    if (AViewIsOpen() || blockPlayClick) return;
    PlayButtonSound();
    Open("PlayLevelViewController");
}

void HUDView::OpenMap() {
    if (AViewIsOpen() || blockMapClick) return;
    // Set before the switch so that a second tap cannot ask for it again; UnlockMapClick is
    // scheduled by name.
    blockMapClick = true;
    Invoke("UnlockMapClick", 2);
    PlayButtonSound();
    HubNavigation::SwitchToMap();
}

void HUDView::ShowUpgrades() {
    if (AViewIsOpen()) return;
    PlayButtonSound();
    Open("UpgradeShopViewController");
}

void HUDView::ReturnToPreviousRestaurant() {
    PlayButtonSound();
    HubNavigation::BackToRestaurant();
}

void HUDView::OpenVideoOffer() {
    PlayButtonSound();
    Pop("VideoOfferViewController");
}

void HUDView::CheckUpgradePopupToOpen() {
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    // The popup is considered from 3 stars on, and only with a loaded profile and restaurant data.
    if (!player || !player->IsProfileLoaded() || player->playerData->playerStars <= 2 || !restaurants ||
        !restaurants->CurrentRestaurantData())
        return;
    const int coins = player->playerData->scAmount;
    const Managers::RestaurantSaveData* saved =
        player->GetRestaurantSaveData(restaurants->CurrentRestaurantId());
    restaurants->LoadStationUnlockLevel();
    if (!saved || !saved->upgradeSaveData) return;
    const Models::Upgradable* suggestion = nullptr;
    // The first match in list order wins, not the cheapest. Only unlocked stations and ingredients
    // are considered.
    for (const Models::Upgradable& upgradable : restaurants->GetUpgradablesData()) {
        const auto unlock = restaurants->GetUpgradeUnlockInfo(upgradable.key);
        if (!unlock || unlock->locked) continue;
        if (upgradable.upgradableType != Models::UpgradableType::Station &&
            upgradable.upgradableType != Models::UpgradableType::Ingredient)
            continue;
        const int level = saved->GetUpgradeData(upgradable.key.value_or(""));
        for (std::size_t j = 0; j < upgradable.upgradeCurrencyCredits.size() && !suggestion; ++j) {
            // With 350 coins, a saved level of 2 and costs of 100, 200, 300 and 400, indexes 0 and
            // 1 are affordable but below the level, and index 2 makes this upgradable the
            // suggestion.
            if (coins < upgradable.upgradeCurrencyCredits[j].softCurrency) continue;
            if (static_cast<int>(j) < level) continue;
            suggestion = &upgradable;
        }
        if (suggestion) break;
    }
    if (!suggestion || AViewIsOpen() || !IsEnabled) return;
    player->playerData->upgradeStageCount = 0;
    // The view is handed a copy of the upgradable, not the pointer into the list.
    Open("UpgradeShopViewController", std::any(*suggestion));
}

}  // namespace Brisolo::UI
