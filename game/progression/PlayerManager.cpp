/*
 * Edits the player's saved sections, inherited from PlayerProfile, in memory and asks
 * SaveGameManager to write them. OnInitialize reads the tuning values and registers this object as
 * the source of the save snapshot; Start then restores the file or builds a new profile, so an
 * operation called before Start finds no playerData and gives up or answers a default. A change is
 * made in place first and saved after, and an operation that does not save leaves its change in
 * memory for a later one. Timed energy goes through PlayerEconomyManager when it exists, so that
 * the screens hear of it, and falls back to the raw AddEnergy.
 */
#include "game/progression/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/save/SaveClock.h"
#include "game/progression/EnergyRules.h"
#include "game/progression/ILegacySaveImport.h"
#include "game/progression/NewProfile.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PrestigeRewardMarks.h"
#include "game/progression/RestaurantCursorMigration.h"
#include "game/progression/save/SaveGameManager.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "game/services/review/RatingHooks.h"

namespace Brisolo::Managers {
namespace {

// Held in the engine's statics instead of in the component, so a subscription does not depend on
// which manager instance is alive.
struct PlayerStatics {
    engine::Event<const Models::LevelRewards&> rewardAchieved;
};

template <class T>
T& Ensure(std::optional<T>& section) {
    // Only an absent section is created; an existing one keeps its contents, so calling this
    // repeatedly loses nothing.
    if (!section) section.emplace();
    return *section;
}

// "<message> - <trace> - <inner failure>"; C++ exceptions carry no trace, so that part stays empty.
std::string DescribeFailure(const std::exception& failure) {
    // rethrow_if_nested throws only when the failure carries another one inside; otherwise inner
    // stays empty and the text ends after the second dash. The catch-all covers a nested object
    // that is not a std::exception.
    std::string inner;
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& nested) {
        inner = nested.what();
    } catch (...) {
        inner = "unknown failure";
    }
    return std::string(failure.what()) + " -  - " + inner;
}

// Null when the service is not registered, so callers test the result before use.
engine::StoredSettings* Settings() {
    return engine::Engine::Current().Service<engine::StoredSettings>();
}

// The requirement of a player level below 1 is taken to be the first level's (the table has no entry
// for it; only an import with an empty older table produces such a level).
int ExperienceNeed(const std::vector<std::int32_t>& table, int playerLevel) {
    // An empty table answers 1 and not 0, because GetExperiencePercentage divides by this value.
    if (table.empty()) return 1;
    // Level 1 reads entry 0, level 2 entry 1 and so on. With three entries, levels 1 to 3 use the
    // table and level 4 onwards the grown last entry, which stays the same however high the level
    // is.
    const int index = std::max(0, playerLevel - 1);
    if (static_cast<std::size_t>(index) < table.size()) return table[static_cast<std::size_t>(index)];
    // The last entry grown by a tenth, rounded up, in whole numbers so 100 gives 110, not 111.
    const std::int64_t last = table.back();
    // Adding 9 before dividing by 10 rounds up: 105 gives 1155 + 9 = 1164, so 116 for an exact
    // 115.5. The product is taken in 64 bits because eleven times a large entry may not fit in an
    // int.
    return static_cast<int>((last * 11 + 9) / 10);
}

// One half of a level-up reward: the increase times level over interval, held between 0 and the
// cap, cut to a whole number and paid as at least 1. Increase 5 at level 3 with interval 2 and cap
// 10 gives 7.5, so 7; increase 1 with interval 4 at the same level gives 0.75, cut to 0 and paid
// as 1. The minimum of 1 holds even when the cap is 0.
int LevelUpPart(float increase, int playerLevel, float interval, float cap) {
    float value = increase * static_cast<float>(playerLevel) / interval;
    // Zero over a zero interval is NaN, which clamp would let through, and converting it to int is
    // undefined. A positive increase over a zero interval is infinite instead and ends at the cap.
    if (std::isnan(value)) value = 0;
    // The cap is raised to at least 0 because clamp requires its upper bound not to be below its
    // lower one.
    const int whole = static_cast<int>(std::clamp(value, 0.0f, std::max(cap, 0.0f)));
    return whole == 0 ? 1 : whole;
}

}  // namespace

// These two methods can be reached by their text names, so renaming either one means checking
// whatever refers to it by name.
ENGINE_REGISTER_COMPONENT(PlayerManager) {
    type.Method("TryAddEnergy", &PlayerManager::TryAddEnergy);
    type.Method("AddMaterial", &PlayerManager::AddMaterial);
}

engine::Event<const Models::LevelRewards&>& PlayerManager::onRewardAchieved() {
    return engine::Engine::Current().GetStatics().Get<PlayerStatics>().rewardAchieved;
}

void PlayerManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("playerConfigAsset", playerConfigAsset);
}

void PlayerManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    hasOpenedRatingView = false;
    totalWins = 0;
    // A second copy of the component stops here, so it never replaces the snapshot source or the
    // hooks of the real instance. Start has the same guard.
    if (!IsTheInstance()) return;
    if (!playerConfigAsset.empty()) {
        // A failed load leaves playerConfig with the values it already had.
        if (auto config = LoadAuthoredRecord<Models::PlayerConfig>(playerConfigAsset))
            playerConfig = std::move(config).Value();
    }
    // Must come before Start, since creating a profile there saves at once and the save service
    // needs a source to read. OnDestroy withdraws it.
    SaveGameManager::GetInstance()->SetSnapshotSource(this);
    // The hooks look the instance up on each call instead of capturing this, so one that outlives
    // the manager finds null and not a dangling pointer.
    AdHooks::InstallProfile([]() -> std::optional<AdHooks::ProfileView> {
        const PlayerManager* player = GetInstance();
        if (!player || !player->playerData) return std::nullopt;
        return AdHooks::ProfileView{player->playerData->playerStars, player->playerData->noAds};
    });
    Services::RatingHooks::Install({[] {
                                        if (PlayerManager* player = GetInstance())
                                            player->PlayerHasOpenedRate();
                                    },
                                    [] {
                                        if (PlayerManager* player = GetInstance())
                                            player->ClosedRateWithoutRating();
                                    }});
}

void PlayerManager::Start() {
    if (!IsTheInstance()) return;
    // Loading comes first because the marks below are made from the restored restaurant records.
    LoadSaveData();
    // Levels the profile holds already (an older save, an import) were paid where they were reached.
    if (playerData && playerData->restaurantSaveDataDictionary)
        for (const auto& [id, record] : *playerData->restaurantSaveDataDictionary)
            MarkPrestigeRewardsFrom(id, record);
    StartEquipSkill();
}

void PlayerManager::OnDestroy() {
    // The null check covers a shutdown in which the save service has gone first. Passing this
    // names the source being withdrawn.
    if (SaveGameManager* save = Brisolo::SingletonInstance<SaveGameManager>::GetInstance())
        save->ClearSnapshotSource(this);
}

// ---- start-up

void PlayerManager::LoadSaveData() {
    SaveGameManager* save = SaveGameManager::GetInstance();
    // A failed load, a missing file object and a file without a player section are treated alike:
    // each leads to a new profile.
    if (!save->LoadGame() || !save->GetSaveFile() || !save->GetSaveFile()->playerData) {
        CreateSaveData();
        return;
    }
    Restore(*save->GetSaveFile());
    RefreshNoAds();
    // Runs after Restore because it works on the restored energy fields and the current time;
    // nothing is saved for it here.
    EnergyRules::CatchUpOffline(*playerData, playerConfig, SaveClock().Now());
    // Only a profile that has not moved to the new cursors is migrated, and the result is saved
    // right away.
    if (!playerData->useNewRestaurantUX) {
        MigrateRestaurantCursors(*playerData);
        SaveGame();
    }
    const engine::StoredSettings* settings = Settings();
    // The older save is read again only while no credit is known and the stored key says no
    // earlier check was completed.
    if (playerData->creditNoAds > 0 || (settings && settings->HasKey(kBackupNoAdsKey))) return;
    engine::Log::Info("Check Again No Ads");
    RecheckNoAdsCredit();
}

// A grant made through SetNoAds is saved in `noAds`; the credit restored from the older save adds to
// it and never takes it away.
void PlayerManager::RefreshNoAds() {
    playerData->noAds = playerData->noAds || playerData->creditNoAds > 0;
}

void PlayerManager::CreateSaveData() {
    // All sections are filled before the import below, which receives the whole manager and may
    // write to them.
    playerData = NewProfile::Player(playerConfig);
    const auto powerUps = NewProfile::StartingPowerUps();
    if (!powerUps) engine::Log::Error("No power-up catalogue: the new profile starts without power-ups");
    powerUpPlayerData = NewProfile::PowerUps(powerUps.value_or(std::vector<NewProfile::StartingPowerUp>{}));
    powerUpOvenDatas = NewProfile::Ovens();
    missionData = NewProfile::Missions();
    generalMissionData = GeneralMissionData{};
    dailyBonusData = DailyBonusData{};
    audioConfig = AudioConfig{};
    gachaData = NewProfile::Gacha();
    privacySettings = PrivacySettingsHelper::GetDevicePrivacySettings();
    try {
        // A failed import must not cost the player the new profile: the failure is logged and the
        // save below still runs.
        BackupOldSaveData();
    } catch (const std::exception& failure) {
        engine::Log::Warning("Old save not restored or not found: {}", DescribeFailure(failure));
    }
    SaveGame();
}

void PlayerManager::BackupOldSaveData() {
    if (NoProfile("BackupOldSaveData")) return;
    engine::Log::Info("Starting Backup");
    if (playerData->oldSaveDataLoaded) return;
    // Set before the import runs, so a repeated call returns above even after the import has
    // thrown.
    playerData->oldSaveDataLoaded = true;
    LegacyImport().ImportInto(*this);
}

void PlayerManager::RecheckNoAdsCredit() {
    try {
        // An empty result means no credit was found. That still counts as a completed check, so
        // the key below is written; only an exception leaves it unwritten.
        if (const std::optional<int> credit = LegacyImport().ReadNoAdsCredit()) {
            playerData->creditNoAds = *credit;
            RefreshNoAds();
            engine::Log::Info("Credit No Ads Restored by Key, value: {}", *credit);
        }
    } catch (const std::exception& failure) {
        // Not marked as done, so the next start checks again.
        engine::Log::Warning("No-ads credit not re-checked: {}", DescribeFailure(failure));
        return;
    }
    if (engine::StoredSettings* settings = Settings())
        settings->SetInt(kBackupNoAdsKey, 1);
    else
        engine::Log::Error("No stored settings: the no-ads re-check will run again");
    SaveGame();
}

// True means the caller must stop: operations use it as a guard before they dereference
// playerData.
bool PlayerManager::NoProfile(const char* operation) const {
    if (playerData) return false;
    engine::Log::Error("PlayerManager.{}: no profile is loaded", operation);
    return true;
}

ILegacySaveImport& PlayerManager::LegacyImport() const {
    if (ILegacySaveImport* import = engine::Engine::Current().Service<ILegacySaveImport>()) return *import;
    // Stands in when no import service is registered, so callers get a valid reference and need no
    // null check. Being static, it outlives the call.
    static NoLegacySave none;
    return none;
}

bool PlayerManager::SaveGame() {
    // The service takes its data from the snapshot source set in OnInitialize, so a change has to
    // be in the sections before this call to be written.
    return SaveGameManager::GetInstance()->SaveGame();
}

// ---- sections

std::vector<MissionData>& PlayerManager::GetForceMissionsData() {
    // Made in place: reloading the file here would throw away unsaved progress.
    if (!missionData) InitMissionsData();
    return *missionData;
}

void PlayerManager::UpdateMissionData(const MissionData& data) {
    std::vector<MissionData>& missions = GetForceMissionsData();
    // The kind doubles as the list position. A negative value would turn into a huge unsigned
    // index, so the single check below rejects it as well.
    const auto index = static_cast<std::size_t>(data.missionType);
    if (index >= missions.size()) {
        engine::Log::Error("No mission slot {} to update", static_cast<int>(data.missionType));
        return;
    }
    missions[index] = data;
}

void PlayerManager::InitMissionsData() {
    missionData = NewProfile::Missions();
}
void PlayerManager::InitGeneralMissionsData() {
    generalMissionData = GeneralMissionData{};
}

engine::DateTime PlayerManager::GetMissionsResetTime() {
    return GetGeneralMissionData().resetTime;
}

bool PlayerManager::CanResetMissions() const {
    // Without a general section a reset is due at once. At exactly the reset time it is not yet
    // due, since the comparison is strict.
    return !generalMissionData || SaveClock().Now() > generalMissionData->resetTime;
}

void PlayerManager::ResetMissions(int restartHour) {
    GeneralMissionData& general = GetGeneralMissionData();
    // The argument is a number of hours from now and not an hour of the day: 5 at 10:00 sets
    // 15:00. This method does not ask CanResetMissions, so callers decide when to reset, and
    // nothing is saved here.
    general.resetTime = SaveClock().Now().AddHours(restartHour);
    general.dailyBonusPopupShowed = false;
    general.newDailyMissionsPopupShowed = false;
    general.bigPrizeCollected = false;
    InitMissionsData();
}

int PlayerManager::GetlastDailyBonusIndex() {
    return GetDailyBonusData().lastBonusIndex;
}

void PlayerManager::ResetGachaData() {
    gachaData = NewProfile::Gacha();
    // Set after the new set is made, because the number of hours is read from that set.
    gachaData->resetTime = SaveClock().Now().AddHours(gachaData->resetFrequenceInHours);
}

// ---- restaurant records

const RestaurantSaveData* PlayerManager::FindRestaurant(const std::string& restaurantId) const {
    // Lookup without side effects: a missing profile, map or record all answer null, and nothing
    // is created. Read-only queries use it so that asking about a restaurant does not add a
    // record.
    if (!playerData || !playerData->restaurantSaveDataDictionary) return nullptr;
    const auto& restaurants = *playerData->restaurantSaveDataDictionary;
    auto it = restaurants.find(restaurantId);
    return it == restaurants.end() ? nullptr : &it->second;
}

RestaurantSaveData* PlayerManager::GetRestaurantSaveData(const std::string& restaurantId) {
    // Dropping const is allowed here because this method is not const, so the record found is not
    // const either.
    if (const RestaurantSaveData* found = FindRestaurant(restaurantId))
        return const_cast<RestaurantSaveData*>(found);
    return CreateNewRestaurantData(restaurantId);
}

RestaurantSaveData* PlayerManager::CreateNewRestaurantData(const std::string& restaurantId) {
    if (!playerData) {
        engine::Log::Error("No profile for restaurant \"{}\"", restaurantId);
        return nullptr;
    }
    auto& restaurants = Ensure(playerData->restaurantSaveDataDictionary);
    // try_emplace leaves an existing record untouched, so a wrong second call logs an error and
    // hands back the player's progress instead of resetting it.
    auto [it, added] = restaurants.try_emplace(restaurantId);
    if (!added) {
        engine::Log::Error("Restaurant \"{}\" already has a record", restaurantId);
        return &it->second;
    }
    RestaurantSaveData& record = it->second;
    record.restaurantId = restaurantId;
    record.restaurantLevel = 0;
    record.unlocked = restaurantId == GameConstants::RESTAURANT_COFFEE_SHOP;
    return &record;
}

bool PlayerManager::IsRestaurantUnlocked(const std::string& restaurantId) const {
    const RestaurantSaveData* record = FindRestaurant(restaurantId);
    return record && record->unlocked;
}

std::vector<std::string> PlayerManager::UnlockedRestaurantIds() const {
    std::vector<std::string> ids;
    if (!playerData || !playerData->restaurantSaveDataDictionary) return ids;
    for (const auto& [id, record] : *playerData->restaurantSaveDataDictionary)
        if (record.unlocked) ids.push_back(id);
    return ids;
}

void PlayerManager::UnlockRestaurant(const std::string& restaurantId, int hardCoins, int softCoins,
                                     bool forFree, bool backupSaveData) {
    RestaurantSaveData* record = GetRestaurantSaveData(restaurantId);
    if (!record) return;
    // Set before paying, so the saves inside RemoveHC and RemoveSC already contain the unlock.
    record->unlocked = true;
    if (!forFree) {
        RemoveHC(hardCoins);
        RemoveSC(softCoins);
    }
    // A backup stops after the change in memory: no save of its own, no event and no bus message.
    // The price is governed by forFree alone.
    if (backupSaveData) return;
    SaveGame();
    // The raw removals above raise no event, so one is raised here after both balances have
    // changed.
    PlayerEconomyManager::onEconomyChangeDelegate().Raise();
    if (NotificationManager* bus = NotificationManager::GetInstance())
        bus->Notify(NotificationEvents::GameEvents, NotificationEventsValue::RestaurantUnlocked,
                    std::any(restaurantId));
}

int PlayerManager::GetUpgradableLevel(const std::string& restaurantId, const std::string& key) const {
    const RestaurantSaveData* record = FindRestaurant(restaurantId);
    // An unknown restaurant reads as level 0, and no record is made for it.
    if (!record || !record->upgradeSaveData) return 0;
    return record->GetUpgradeData(key);
}

void PlayerManager::SaveUpgradeData(const std::string& restaurantId, const std::string& key, int level,
                                    bool /*saveGame*/) {
    // Goes through the creating lookup, so the first upgrade in a restaurant makes its record.
    if (RestaurantSaveData* record = GetRestaurantSaveData(restaurantId)) record->SetUpgradeData(key, level);
}

void PlayerManager::SaveTutorialPlayedOnRestaurantSaveData(const std::string& restaurantId) {
    RestaurantSaveData* record = GetRestaurantSaveData(restaurantId);
    if (!record) return;
    record->playFirstTutorial = true;
    SaveGame();
}

void PlayerManager::SetPrestigeLevel(const std::string& restaurantId, int level, int currentPrestigePoints,
                                     int remainingPrestiges) {
    RestaurantSaveData* record = FindRestaurant(restaurantId);
    if (!record) return;
    record->prestigePoints = currentPrestigePoints;
    record->currentLevelPrestigePoints = remainingPrestiges;
    // The level is added to the stored one, while both point values above replace theirs: stored
    // level 2 with an argument of 3 gives 5, and 5 is the mark written below.
    record->prestigeLevel += level;
    // A recount restores levels the older rules reached; their rewards are not paid a second time.
    if (engine::StoredSettings* settings = Settings())
        PrestigeRewardMarks::SetLastRewarded(*settings, restaurantId, record->prestigeLevel);
}

// ---- equipped power-ups

void PlayerManager::StartEquipSkill() {
    // emplace replaces a list that is already there, so this also drops earlier choices.
    equipedSkills.emplace();
}

void PlayerManager::EquipSkill(equipedSkill skill) {
    if (!equipedSkills) {
        engine::Log::Info("[Power UP] Equipskills é null");
        equipedSkills.emplace();
    }
    // Once per type: a second choice of the same power-up must not count it twice.
    if (std::find(equipedSkills->begin(), equipedSkills->end(), skill) != equipedSkills->end()) return;
    equipedSkills->push_back(skill);
    engine::Log::Info("Equiped Skill {}", ToString(skill));
}

void PlayerManager::UnequipSkill(equipedSkill skill) {
    if (!equipedSkills) return;
    auto it = std::find(equipedSkills->begin(), equipedSkills->end(), skill);
    // Removing one entry is enough because EquipSkill never adds the same power-up twice.
    if (it != equipedSkills->end()) equipedSkills->erase(it);
}

void PlayerManager::UnequipAllSkills() {
    if (equipedSkills) equipedSkills->clear();
}

// ---- flags

void PlayerManager::SetMapTutorialComplete() {
    if (NoProfile("SetMapTutorialComplete")) return;
    playerData->mapTutorialComplete = true;
}

void PlayerManager::SetUpgradeTutorialComplete() {
    if (NoProfile("SetUpgradeTutorialComplete")) return;
    playerData->upgradeTutorialComplete = true;
    SaveGame();
}

void PlayerManager::SetNoAds(bool noAds) {
    if (NoProfile("SetNoAds")) return;
    playerData->noAds = noAds;
    SaveGame();
}

void PlayerManager::AddMaterial() {
    if (!powerUpPlayerData) return;
    // Sets the amount to the limit instead of adding to it, so repeating the call changes nothing
    // more.
    powerUpPlayerData->materialQtt = powerUpPlayerData->currentMaterialLimit;
    SaveGame();
}

void PlayerManager::PlayerHasOpenedRate() {
    if (NoProfile("PlayerHasOpenedRate")) return;
    playerData->hasRated = true;
    SaveGame();  // a run may end before any other save, and the player must not be asked again
}

// ---- experience

void PlayerManager::AddXP(int valueToAdd) {
    if (NoProfile("AddXP")) return;
    playerData->totalExperience += valueToAdd;
    const int need = GetNextLevelExperiencePoints();
    const int sum = playerData->experience + valueToAdd;
    // Reaching the need carries the rest over: 80 points plus 50 against a need of 100 leaves 30.
    // playerLevel is not changed here, so the need stays the same for the next call.
    playerData->experience = sum < need ? sum : std::max(0, sum - need);
}

int PlayerManager::GetNextLevelExperiencePoints() const {
    return ExperienceNeed(playerConfig.levelExperience, playerData ? playerData->playerLevel : 1);
}

float PlayerManager::GetExperiencePercentage() const {
    const int experience = playerData ? std::max(0, playerData->experience) : 0;
    // A fraction and not a number out of 100: 30 points of 120 give 0.25.
    return static_cast<float>(experience) / static_cast<float>(GetNextLevelExperiencePoints());
}

LevelUpReward PlayerManager::GetLevelUpReward() const {
    const int level = playerData ? playerData->playerLevel : 1;
    const Models::PlayerConfig& config = playerConfig;
    // Filled by position, gems before coins, so this order must match the fields of LevelUpReward.
    return {LevelUpPart(config.hcRewardIncrease, level, config.hcRewardIncreaseInterval, config.hcRewardCap),
            LevelUpPart(config.scRewardIncrease, level, config.scRewardIncreaseInterval, config.scRewardCap)};
}

// ---- wallet and energy

void PlayerManager::AddSC(int valueToAdd) {
    if (NoProfile("AddSC")) return;
    // Saturating arithmetic holds the balance at the limit of its type instead of letting a large
    // grant overflow. The other wallet operations do the same.
    playerData->scAmount = engine::SaturatingAdd(playerData->scAmount, valueToAdd);
    SaveGame();
}

void PlayerManager::RemoveSC(int valueToAdd) {
    if (NoProfile("RemoveSC")) return;
    playerData->scAmount = engine::SaturatingSubtract(playerData->scAmount, valueToAdd);
    SaveGame();
}

void PlayerManager::AddHC(int valueToAdd) {
    if (NoProfile("AddHC")) return;
    playerData->hcAmount = engine::SaturatingAdd(playerData->hcAmount, valueToAdd);
    SaveGame();
}

void PlayerManager::RemoveHC(int valueToAdd) {
    if (NoProfile("RemoveHC")) return;
    playerData->hcAmount = engine::SaturatingSubtract(playerData->hcAmount, valueToAdd);
    SaveGame();
}

void PlayerManager::AddEnergy(int valueToAdd) {
    if (NoProfile("AddEnergy")) return;
    playerData->energyAmount =
        std::min(engine::SaturatingAdd(playerData->energyAmount, valueToAdd), EnergyMaximum());
    SaveGame();
}

void PlayerManager::RemoveEnergy(int valueToAdd) {
    if (NoProfile("RemoveEnergy")) return;
    // Saturating guards only the limits of the type, so the result can be negative: 3 minus 5
    // gives -2, which the check below turns into 0 outside a free-energy window.
    playerData->energyAmount = engine::SaturatingSubtract(playerData->energyAmount, valueToAdd);
    if (playerData->energyAmount < 0 && !HasEnergyFreeTime()) {
        playerData->energyAmount = 0;
        SaveGame();
    }
}

bool PlayerManager::CheckEnergyForPlayLevel() const {
    // A running free-energy window is enough by itself, whatever the stock.
    return (playerData && playerData->energyAmount >= playerConfig.energyPlayValue) || HasEnergyFreeTime();
}

bool PlayerManager::CanShowTimer() const {
    return playerData && playerData->energyAmount < EnergyMaximum();
}

bool PlayerManager::HasEnergyFreeTime() const {
    // The window ends exactly at its date: at that moment the answer is already false.
    return playerData && SaveClock().Now() < playerData->energyFreeTimeDate;
}

void PlayerManager::TryAddEnergy() {
    if (NoProfile("TryAddEnergy")) return;
    if (playerData->energyAmount < EnergyMaximum()) {
        // The wallet is preferred because it also announces the change and can animate the hub
        // display; the raw call only changes and saves.
        if (PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance())
            economy->AddEnergy(playerConfig.energyPlayValue, true);
        else
            AddEnergy(playerConfig.energyPlayValue);
        SaveGame();
    }
    // Runs even when the stock was full, so the next period always counts from this call.
    playerData->energyRefillTime = SaveClock().Now().AddSeconds(playerConfig.energyRefilTime);
}

void PlayerManager::AddDueEnergyRefills(engine::DateTime now) {
    if (NoProfile("AddDueEnergyRefills")) return;
    // This changes the profile's refill time as well as answering how much energy to add, so call
    // it once per check and use its result.
    const int due = EnergyRules::TakeDueRefills(*playerData, playerConfig, now);
    if (due <= 0) return;
    if (PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance())
        economy->AddEnergy(due, true);
    else
        AddEnergy(due);
}

void PlayerManager::SetInfiniteLifeForPerMinute(int minutes) {
    if (NoProfile("SetInfiniteLifeForPerMinute")) return;
    EnergyRules::ExtendFreeTime(*playerData, minutes, SaveClock().Now());
    // Energy itself is unchanged, but the event lets the balances on screen refresh for the longer
    // window.
    PlayerEconomyManager::UpdateCurrency();
}

}  // namespace Brisolo::Managers
