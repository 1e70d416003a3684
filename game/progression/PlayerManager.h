#pragma once
// The player's progress while the game runs: the profile and every other saved section, the tuning
// asset, the power-ups chosen for the next level and the rating prompt's counters. It is the only
// writer of these records; the whole snapshot reaches the disk through the save service whenever an
// operation below says it saves (the others ride on the next save).
//
// Scene placement: the player manager must start before the restaurant manager, which reads the
// current restaurant from the loaded profile, and after the power-up catalogue has woken (a new
// profile's power-up counts come from it). The gameplay base scene holds, in this order,
// prefabs/PowerUpManager, prefabs/PlayerManager, prefabs/PlayerEconomyManager and
// prefabs/RestaurantManager; starts run in that order.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/content/LevelRewards.h"
#include "game/content/PrestigeRewards.h"
#include "game/frame/SingletonInstance.h"
#include "game/progression/PlayerConfig.h"
#include "game/progression/RestaurantRewards.h"
#include "game/progression/equipedSkill.h"
#include "game/progression/save/PlayerProfile.h"

namespace Brisolo::Managers {

class ILegacySaveImport;

// The rewards of one prestige level reached, as the level-up screen shows them.
struct PrestigeGrant {
    Models::PrestigeRewards rewards;
    std::string restaurantId;
    std::int32_t prestigeLevel = 0;  // the level reached
    std::int32_t need = 0;           // the points that level took
};

struct LevelUpReward {
    std::int32_t gems = 0;
    std::int32_t coins = 0;
};

class PlayerManager : public SingletonInstance<PlayerManager>, public PlayerProfile {
    ENGINE_COMPONENT(PlayerManager, engine::Component)
public:
    static constexpr const char* kBackupNoAdsKey = "BackupNoAds";
    static constexpr int winsToOpenRating = 2;

    // Raised when a restaurant's reward bar reaches a tier.
    static engine::Event<const Models::LevelRewards&>& onRewardAchieved();

    std::string playerConfigAsset;  // authored key of the tuning asset
    Models::PlayerConfig playerConfig;
    // Raised after a recorded level added a secret ingredient.
    engine::Event<> OnIncreaseMaterialAmount;
    bool shouldOpenPrestigeLevelUp = false;
    std::optional<std::vector<equipedSkill>> equipedSkills;  // memory only
    bool hasOpenedRatingView = false;
    int totalWins = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnDestroy() override;

    // ---- start-up and save sections
    // Loads the save file, or creates a new profile when there is none.
    void LoadSaveData();
    // Writes the whole snapshot now; answers whether it was written.
    bool SaveGame();
    bool IsProfileLoaded() const { return playerData.has_value(); }

    // The mission list, created as in a new profile when missing (not saved).
    std::vector<MissionData>& GetForceMissionsData();
    // Replaces the mission at the index of its kind; not saved.
    void UpdateMissionData(const MissionData& data);
    void InitMissionsData();
    void InitGeneralMissionsData();
    engine::DateTime GetMissionsResetTime();
    bool CanResetMissions() const;
    // Next reset `restartHour` hours from now, the pop-up and box flags cleared, three new missions.
    void ResetMissions(int restartHour);
    int GetlastDailyBonusIndex();
    // A new prize-machine set due `resetFrequenceInHours` from now; not saved.
    void ResetGachaData();

    // ---- restaurant records (by content id)
    // The record, created when missing (not saved); null without a profile.
    RestaurantSaveData* GetRestaurantSaveData(const std::string& restaurantId);
    // A new record in the map: unlocked only for the first restaurant, no lists.
    RestaurantSaveData* CreateNewRestaurantData(const std::string& restaurantId);
    // The record exists and is unlocked; never creates one.
    bool IsRestaurantUnlocked(const std::string& restaurantId) const;
    // The ids of the unlocked restaurants, in the records' order; empty without a profile.
    std::vector<std::string> UnlockedRestaurantIds() const;
    // Marks the restaurant unlocked and, unless for free, pays gems then coins (each saves); unless a
    // backup, then saves, announces the economy change and sends RestaurantUnlocked on the bus.
    void UnlockRestaurant(const std::string& restaurantId, int hardCoins, int softCoins, bool forFree,
                          bool backupSaveData);
    // The saved level of an upgradable; 0 without a record or an upgrade list.
    int GetUpgradableLevel(const std::string& restaurantId, const std::string& key) const;
    // Sets (or appends) the upgradable's level. Never saves: callers save.
    void SaveUpgradeData(const std::string& restaurantId, const std::string& key, int level, bool saveGame);
    // Marks the restaurant's first level played and saves.
    void SaveTutorialPlayedOnRestaurantSaveData(const std::string& restaurantId);
    // The prestige of a restaurant that has a record; not saved.
    void SetPrestigeLevel(const std::string& restaurantId, int level, int currentPrestigePoints,
                          int remainingPrestiges);

    // ---- timed upgrades and prestige (PlayerManagerUpgrades.cpp)
    static constexpr const char* kUpgradeFinishedViewController = "UpgradeFinishedViewController";
    static constexpr const char* kUpgradeShopViewController = "UpgradeShopViewController";
    static constexpr int kAccelerateUpgradeHC = 10;
    // Starts an upgrade due at `upgradeTime` (JsonDateTime text) and saves; a key already running keeps
    // its entry and nothing is saved. Outside the tutorial the finished notification is asked for the
    // end time (while alerts are on), also for a key already running.
    void AddUpgradeInProgress(const std::string& restaurantId, const std::string& key, int level,
                              const std::string& upgradeTime, int xpReward, const std::string& localizedKey,
                              bool tutorial);
    bool CheckUpgradeInProgress(const std::string& restaurantId, const std::string& key) const;
    std::optional<UpgradeInProgresData> GetUpgradeInProgress(const std::string& restaurantId,
                                                             const std::string& key) const;
    // The running entry's end text; "" when there is none.
    std::string GetUpgradeTime(const std::string& restaurantId, const std::string& key) const;
    // Gives the due upgrades their rewards, moves them to the completed list and then saves, with the
    // finished pop-up check unless blocked.
    void CheckAndUpdateUpgradeInProgress(const std::string& restaurantId, bool blockPopup);
    // One finished upgrade on `data`: the item's next level and the prestige points; not saved.
    void GiveRewards(const std::string& restaurantId, RestaurantSaveData& data,
                     const UpgradeInProgresData& upgradeInProgress);
    // Moves the running entry to the completed list, then the pop-up check; not saved.
    void RemoveUpgradeInProgress(const std::string& restaurantId, const std::string& key);
    // Opens the upgrade-finished pop-up when the current restaurant has completed upgrades to show, the
    // map is not loaded, no view but the upgrade shop is open and the hub allows it.
    void CheckForCompletedUpgrades();
    const std::vector<UpgradeInProgresData>* GetUpgradesCompletedList(const std::string& restaurantId) const;
    void ClearUpgradesCompletedList(const std::string& restaurantId);
    // Pays every prestige level of the current restaurant reached and not yet rewarded, each once and
    // in order (saved, then marked paid in the stored settings); the grants in level order.
    std::vector<PrestigeGrant> GetRewardsForLevel();
    // Finishes a running upgrade now and saves; false (nothing done) when it is not running.
    bool AccelerateUpgrade(const std::string& restaurantId, const std::string& key);
    // The same for 10 gems, charged only while the upgrade is still counting; short of gems the wallet
    // opens the shop. An upgrade already due is completed for free. Answers whether it charged.
    bool AccelerateUpgradeWithHC(const std::string& restaurantId, const std::string& key);

    // ---- level results, reward bar and rating prompt (PlayerManagerLevelRecords.cpp); they read the
    // content of the restaurant the restaurant manager holds
    // Stores a result, moves the cursor past it, adds a star and a secret ingredient, saves when asked,
    // then steps the reward bar (rides on the next save). Nothing is stored once the normal list holds
    // as many results as the content has levels.
    void SaveLevelData(bool isNormalMode, const std::string& restaurantId, const LevelSaveData& levelSaveData,
                       bool saveGame);
    void UpdateRestaurantReward();
    RestaurantRewards GetRestaurantRewards() const;
    int GetRestaurantStarsNumber(const std::string& restaurantId, bool isNormalMode) const;
    void CheckForRating();

    // ---- power-ups chosen for the next level
    void StartEquipSkill();
    void EquipSkill(equipedSkill skill);
    void UnequipSkill(equipedSkill skill);
    void UnequipAllSkills();

    // ---- flags and tutorials
    void SetMapTutorialComplete();      // rides on the next save
    void SetUpgradeTutorialComplete();  // saves
    // Saves. A grant lasts: loads and the credit re-check keep it.
    void SetNoAds(bool noAds);
    // Debug: fills the secret ingredients up to the limit and saves.
    void AddMaterial();
    void PlayerHasOpenedRate();  // saved at once
    void ClosedRateWithoutRating() {}

    // ---- experience (only the debug tools add any)
    void AddXP(int valueToAdd);
    int GetNextLevelExperiencePoints() const;
    float GetExperiencePercentage() const;
    LevelUpReward GetLevelUpReward() const;

    // ---- wallet and energy (raw: screens go through PlayerEconomyManager)
    void AddSC(int valueToAdd);
    void RemoveSC(int valueToAdd);
    void AddHC(int valueToAdd);
    void RemoveHC(int valueToAdd);
    // Adds, capped at the maximum, and saves.
    void AddEnergy(int valueToAdd);
    // Subtracts; a result below zero outside a free-energy window becomes 0 and is saved, anything
    // else rides on the next save.
    void RemoveEnergy(int valueToAdd);
    int GetEnergyCost() const { return playerConfig.energyPlayValue; }
    int GetTryAgainCost() const { return playerConfig.tryAgainHC; }
    int EnergyMaximum() const { return playerConfig.initialConfigEnergy; }
    bool CheckEnergyForPlayLevel() const;
    bool CanShowTimer() const;
    bool HasEnergyFreeTime() const;
    // One timed refill when below the maximum (saved), and the next refill one period from now.
    void TryAddEnergy();
    // The hub timer's refills by `now`: one refill per period passed since the refill time, up to the maximum
    // (saved when energy was added), and the next refill one period after the last due moment.
    void AddDueEnergyRefills(engine::DateTime now);
    // Extends the free-energy window; rides on the next save.
    void SetInfiniteLifeForPerMinute(int minutes);

    // The one-time import of an older version's save into a new profile.
    void BackupOldSaveData();

protected:
    void OnInitialize() override;

private:
    void CreateSaveData();
    void RecheckNoAdsCredit();
    void RefreshNoAds();
    ILegacySaveImport& LegacyImport() const;
    // Logs the call and answers true when no profile is loaded yet.
    bool NoProfile(const char* operation) const;
    const RestaurantSaveData* FindRestaurant(const std::string& restaurantId) const;
    RestaurantSaveData* FindRestaurant(const std::string& restaurantId) {
        return const_cast<RestaurantSaveData*>(std::as_const(*this).FindRestaurant(restaurantId));
    }
    void ScheduleUpgradeNotification(const std::string& upgradeTime, const std::string& localizedKey) const;
    // Marks the restaurant's prestige rewards paid up to its current level when it has no mark yet.
    void MarkPrestigeRewardsFrom(const std::string& restaurantId, const RestaurantSaveData& record) const;
};

}  // namespace Brisolo::Managers
