// PlayerManager: timed upgrades, their completion, finishing early and prestige rewards.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PrestigeRewardMarks.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/UpgradePopupGate.h"
#include "game/progression/UpgradeProgress.h"
#include "game/progression/upgrades/UpgradeShopViewController.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Managers {
namespace {

// May be null, so both users test the pointer before reading or writing a mark.
engine::StoredSettings* Settings() {
    return engine::Engine::Current().Service<engine::StoredSettings>();
}

// The prestige goals come from the content of the restaurant the restaurant manager holds.
std::int32_t PrestigeGoal(std::int32_t level) {
    // Handed to UpgradeProgress as the goal lookup, so its results depend on which restaurant is
    // current. Without a restaurant manager the goal is 0.
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    return restaurants ? restaurants->GetRestaurantPrestigeDataForCurrentLevel(level) : 0;
}

std::string LocalizedText(const std::string& key) {
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    return texts ? texts->GetTextByKey(key) : std::string();
}

// The search resumes behind the inserted value, so a value that contains the placeholder is not
// replaced again and the loop ends. The placeholder must not be empty, because an empty one is
// found at every position.
std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

bool MapIsLoaded() {
    // An empty scene name in the configuration counts as the map not being loaded.
    const GameSceneManager* scenes = SingletonInstance<GameSceneManager>::GetInstance();
    const std::string& map = GameConfiguration::Get().MapScene;
    return scenes && !map.empty() && scenes->IsSceneLoaded(map);
}

}  // namespace

// Starts an upgrade's path through the record: it waits in the running list until it is due or
// finished early, then moves to the completed list, which feeds the popup. A key that is already
// running keeps its first entry and end time, and nothing is saved for it.
void PlayerManager::AddUpgradeInProgress(const std::string& restaurantId, const std::string& key, int level,
                                         const std::string& upgradeTime, int xpReward,
                                         const std::string& localizedKey, bool tutorial) {
    RestaurantSaveData* record = GetRestaurantSaveData(restaurantId);
    if (!record) return;
    // Both branches yield the list inside the record, so running refers to the stored list and the
    // push below changes the record itself.
    auto& running = record->upgradeInProgressData ? *record->upgradeInProgressData
                                                  : record->upgradeInProgressData.emplace();
    if (!UpgradeProgress::FindInProgress(*record, key)) {
        running.push_back({key, level, upgradeTime, xpReward});
        SaveGame();
    }
    if (!tutorial) ScheduleUpgradeNotification(upgradeTime, localizedKey);
}

void PlayerManager::ScheduleUpgradeNotification(const std::string& upgradeTime,
                                                const std::string& localizedKey) const {
    // Without an audio configuration, alerts count as enabled.
    if (audioConfig && !audioConfig->alertsEnabled) return;
    // An end time that cannot be parsed means no notification; the running entry is not affected.
    const std::optional<engine::DateTime> end = JsonDateTime::FromText(upgradeTime);
    if (!end) return;
    // Whole seconds, rounded down and held at 0 when the end has already passed.
    const auto remaining =
        static_cast<long long>(std::max(0.0, std::floor((*end - SaveClock().Now()).TotalSeconds())));
    const std::string title = LocalizedText("UpgradeFinishedLocaleKey");
    const std::string body = ReplaceAll(LocalizedText("UpgradeMessageLocaleKey"), "{name}", localizedKey);
    // The delay goes out as minutes and leftover seconds: 3725 seconds become 62 and 5.
    Services::ServiceClients::Current().Notifications().SendNotification(
        title, body, static_cast<int>(remaining / 60), static_cast<int>(remaining % 60));
}

bool PlayerManager::CheckUpgradeInProgress(const std::string& restaurantId, const std::string& key) const {
    const RestaurantSaveData* record = FindRestaurant(restaurantId);
    return record && UpgradeProgress::FindInProgress(*record, key);
}

// Returns a copy, so the caller can keep it while the running list changes.
std::optional<UpgradeInProgresData> PlayerManager::GetUpgradeInProgress(const std::string& restaurantId,
                                                                        const std::string& key) const {
    const RestaurantSaveData* record = FindRestaurant(restaurantId);
    const UpgradeInProgresData* entry = record ? UpgradeProgress::FindInProgress(*record, key) : nullptr;
    return entry ? std::optional(*entry) : std::nullopt;
}

std::string PlayerManager::GetUpgradeTime(const std::string& restaurantId, const std::string& key) const {
    const auto entry = GetUpgradeInProgress(restaurantId, key);
    return entry ? entry->upgradeTime : std::string();
}

// Completes each upgrade whose time has come. The first popup check covers upgrades completed
// earlier and runs even when nothing is running now; the second runs only if this call completed
// something. With blockPopup set, the record is updated and saved without either check.
void PlayerManager::CheckAndUpdateUpgradeInProgress(const std::string& restaurantId, bool blockPopup) {
    if (!blockPopup) CheckForCompletedUpgrades();
    RestaurantSaveData* record = FindRestaurant(restaurantId);
    if (!record || !record->upgradeInProgressData || record->upgradeInProgressData->empty()) return;
    // Must come before CompleteDue can raise the prestige level. For a restaurant at level 2
    // without a mark, this stores 2, so reaching level 3 is still paid by GetRewardsForLevel;
    // marking afterwards would store 3 and the reward would be lost.
    MarkPrestigeRewardsFrom(restaurantId, *record);
    const auto result = UpgradeProgress::CompleteDue(*record, SaveClock().Now(), PrestigeGoal);
    if (result.prestigeLevelsReached > 0) shouldOpenPrestigeLevelUp = true;
    // Saved after the move, so the file never holds a finished upgrade as still running.
    SaveGame();
    if (!blockPopup && !result.completed.empty()) CheckForCompletedUpgrades();
}

// Pays a single upgrade in the same order as the timed path, with the mark set before the level
// can rise. The entry stays in the running list, so the caller must move it afterwards or it could
// be paid again.
void PlayerManager::GiveRewards(const std::string& restaurantId, RestaurantSaveData& data,
                                const UpgradeInProgresData& upgradeInProgress) {
    MarkPrestigeRewardsFrom(restaurantId, data);
    if (UpgradeProgress::GiveRewards(data, upgradeInProgress, PrestigeGoal)) shouldOpenPrestigeLevelUp = true;
}

// Moves the entry to the completed list rather than dropping it, which is what lets the popup show
// it. It does not save; AccelerateUpgrade does that after the call.
void PlayerManager::RemoveUpgradeInProgress(const std::string& restaurantId, const std::string& key) {
    RestaurantSaveData* record = FindRestaurant(restaurantId);
    if (!record || !UpgradeProgress::MoveToCompleted(*record, key)) return;
    CheckForCompletedUpgrades();
}

// Opens the finished-upgrade view for the current restaurant when something waits in its completed
// list and the screen is free. The list is left as it is, so later calls can open the view again
// until ClearUpgradesCompletedList empties it.
void PlayerManager::CheckForCompletedUpgrades() {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (!restaurants) return;
    const auto* completed = GetUpgradesCompletedList(restaurants->CurrentRestaurantId());
    if (!completed || completed->empty() || MapIsLoaded()) return;
    ViewManager* views = ViewManager::GetInstance();
    // An open view normally holds the popup back, but the upgrade shop is an exception: while it
    // is open the popup may appear.
    if (!views || (views->HasAnyViewOpened() && !views->IsViewOpened(ViewType(kUpgradeShopViewController))))
        return;
    if (UI::UpgradeShopViewController::IsTutorialActive() || !UpgradePopupGate::HubAllows()) return;
    engine::Log::Info("Opening upgrade completed.");
    views->PopViewController(ViewType(kUpgradeFinishedViewController));
}

// Points into the live record and is null when there is no record or no list. The elements must
// not be held across a call that changes the list, such as ClearUpgradesCompletedList.
const std::vector<UpgradeInProgresData>* PlayerManager::GetUpgradesCompletedList(
    const std::string& restaurantId) const {
    const RestaurantSaveData* record = FindRestaurant(restaurantId);
    return record && record->upgradeCompletedData ? &*record->upgradeCompletedData : nullptr;
}

void PlayerManager::ClearUpgradesCompletedList(const std::string& restaurantId) {
    RestaurantSaveData* record = FindRestaurant(restaurantId);
    if (!record || !record->upgradeCompletedData) return;
    // The emptied list stays in the record, and the save keeps upgrades already shown from
    // returning after a restart.
    record->upgradeCompletedData->clear();
    SaveGame();
    engine::Log::Info("Cleared Upgrade Completed Data.");
}

// Finishes a running upgrade at once without looking at its time or taking payment;
// AccelerateUpgradeWithHC does both before calling it.
bool PlayerManager::AccelerateUpgrade(const std::string& restaurantId, const std::string& key) {
    RestaurantSaveData* record = FindRestaurant(restaurantId);
    const UpgradeInProgresData* entry = record ? UpgradeProgress::FindInProgress(*record, key) : nullptr;
    if (!entry) {
        engine::Log::Warning("No running upgrade \"{}\" in \"{}\" to finish", key, restaurantId);
        return false;
    }
    // Rewards come first, while the entry is still in the running list. The copy keeps the
    // argument independent of that list, which belongs to the same record being changed.
    GiveRewards(restaurantId, *record, UpgradeInProgresData(*entry));
    RemoveUpgradeInProgress(restaurantId, key);
    SaveGame();
    return true;
}

// Checks come in order of cost: the upgrade must be running, not yet due, and affordable before
// any gems are removed. Only then is it finished through AccelerateUpgrade.
bool PlayerManager::AccelerateUpgradeWithHC(const std::string& restaurantId, const std::string& key) {
    const auto entry = GetUpgradeInProgress(restaurantId, key);
    if (!entry) {
        engine::Log::Warning("No running upgrade \"{}\" in \"{}\": no gems taken", key, restaurantId);
        return false;
    }
    // Its time has come while the button was shown: it finishes as any due upgrade does, for free.
    if (UpgradeProgress::IsDue(*entry, SaveClock().Now())) {
        CheckAndUpdateUpgradeInProgress(restaurantId, false);
        // False here means that no gems were taken, not that the upgrade is still running.
        return false;
    }
    PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance();
    if (!economy || !economy->CheckCurrency(0, kAccelerateUpgradeHC)) return false;
    economy->RemoveHC(kAccelerateUpgradeHC);
    return AccelerateUpgrade(restaurantId, key);
}

// Pays every prestige level between the stored mark and the record's current level, and returns
// one grant for each so the caller can show them. A second call without a new level returns an
// empty list, since the mark has caught up.
std::vector<PrestigeGrant> PlayerManager::GetRewardsForLevel() {
    std::vector<PrestigeGrant> grants;
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    engine::StoredSettings* settings = Settings();
    if (!restaurants || !settings) {
        engine::Log::Error("Prestige rewards need the restaurant manager and the stored settings");
        return grants;
    }
    const std::string restaurantId = restaurants->CurrentRestaurantId();
    RestaurantSaveData* record = GetRestaurantSaveData(restaurantId);
    if (!record || !powerUpPlayerData) return grants;
    const int reached = record->prestigeLevel;
    // With the mark at 2 and the record at level 4, this pays levels 3 and 4. A restaurant without
    // a mark gets one at its current level, so the loop does not run.
    for (int level = PrestigeRewardMarks::LastRewarded(*settings, restaurantId, reached) + 1;
         level <= reached; ++level) {
        // Levels count from 1 but the content lookups count from 0, so level 3 reads index 2.
        PrestigeGrant grant{restaurants->GetRestaurantPrestigeRewardForCurrentLevel(level - 1), restaurantId,
                            level, restaurants->GetRestaurantPrestigeDataForCurrentLevel(level - 1)};
        // Refers into grant, so grant may be moved into the list only after the last use of
        // rewards.
        const Models::PrestigeRewards& rewards = grant.rewards;
        playerData->hcAmount = engine::SaturatingAdd(playerData->hcAmount, rewards.hardCurrency);
        playerData->scAmount = engine::SaturatingAdd(playerData->scAmount, rewards.softCurrency);
        powerUpPlayerData->materialQtt =
            engine::SaturatingAdd(powerUpPlayerData->materialQtt, rewards.secretIngredients);
        if (rewards.infinityLifesNumber > 0) SetInfiniteLifeForPerMinute(rewards.infinityLifesNumber);
        // Saved before it is marked paid: a quit in between pays the level again rather than losing it.
        SaveGame();
        PrestigeRewardMarks::SetLastRewarded(*settings, restaurantId, level);
        grants.push_back(std::move(grant));
    }
    if (!grants.empty()) PlayerEconomyManager::UpdateCurrency();
    return grants;
}

// Called only for its side effect: LastRewarded stores the present level when there is no mark and
// leaves an existing mark alone. The returned level is not needed.
void PlayerManager::MarkPrestigeRewardsFrom(const std::string& restaurantId,
                                            const RestaurantSaveData& record) const {
    if (engine::StoredSettings* settings = Settings())
        PrestigeRewardMarks::LastRewarded(*settings, restaurantId, record.prestigeLevel);
}

}  // namespace Brisolo::Managers
