/*
 * Loads the power-up catalogue and its configuration records from authored keys, answers lookups
 * on them and applies changes to the player's power-up counts. Initialization first hands
 * callbacks to NewProfile and LevelPowerUps, then loads the assets and sorts the definitions; the
 * lowest-requirement lookup depends on that sort. The definitions and limits live in this manager,
 * while the counts live in the player manager's profile and are changed through one shared
 * routine. Pointers and references returned by the lookups point into the manager's own storage,
 * so they must not outlive it or a change to its lists.
 */
#include "game/meta/powerups/PowerUpManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/progression/LevelPowerUps.h"
#include "game/progression/NewProfile.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::Managers {
namespace {

// Turns an unset key and a failed load into the same empty optional, so callers test only for
// presence. An empty key returns before any load is tried.
template <class T>
std::optional<T> LoadOptional(const std::string& key) {
    if (key.empty()) return std::nullopt;
    auto record = LoadAuthoredRecord<T>(key);
    return record ? std::optional<T>(std::move(record).Value()) : std::nullopt;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PowerUpManager) {}

void PowerUpManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // Only the asset keys are visited. The records they name are filled in by LoadAssets when the
    // manager wakes.
    visitor.Field("powerupDataAssets", powerupDataAssets);
    visitor.Field("materialsConfigAsset", materialsConfigAsset);
    visitor.Field("powerUpPreGameSlotsAsset", powerUpPreGameSlotsAsset);
    visitor.Field("powerUpOvenUnlockPricesAsset", powerUpOvenUnlockPricesAsset);
    visitor.Field("slotDataConfigAsset", slotDataConfigAsset);
}

void PowerUpManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    // Asks the live catalogue when a profile is created, as the manager may have been replaced.
    NewProfile::InstallPowerUpCatalogue([]() -> std::optional<std::vector<NewProfile::StartingPowerUp>> {
        const PowerUpManager* powerUps = GetInstance();
        // No manager gives nullopt, which stays distinct from the empty list that a manager with
        // an empty catalogue returns.
        if (!powerUps) return std::nullopt;
        std::vector<NewProfile::StartingPowerUp> starting;
        for (const PowerUpData& data : powerUps->GetPowerUpsData())
            starting.push_back({data.powerUpIconName, data.initialStorageAmount});
        return starting;
    });
    // Both callbacks look up the manager each time they run and capture nothing, so installing
    // them before LoadAssets is harmless: they read the catalogue as it stands at the call.
    // Without a manager the catalogue is empty and a spend does nothing. A spend also saves the
    // game.
    LevelPowerUps::Install({
        .catalogue =
            [] {
                std::vector<LevelPowerUps::Entry> entries;
                if (const PowerUpManager* powerUps = GetInstance()) {
                    for (const PowerUpData& data : powerUps->GetPowerUpsData())
                        entries.push_back(
                            {data.powerUpType, data.powerUpIconName, data.powerUpsPercentageValues});
                }
                return entries;
            },
        .spend =
            [](const std::string& key, std::int32_t amount) {
                if (PowerUpManager* powerUps = GetInstance())
                    powerUps->DecreasePowerUpAmount(key, amount, true);
            },
    });
    LoadAssets();
    // Stable: definitions with equal requirements keep their authored order.
    std::stable_sort(powerupDatas.begin(), powerupDatas.end(),
                     [](const PowerUpData& a, const PowerUpData& b) {
                         // Ascending order puts the lowest requirement at the front: requirements
                         // 9, 3, 6 become 3, 6, 9, and GetLowestLevelRequirementPowerUp then
                         // answers 3.
                         return a.powerUpsUnlockPlayerLevel < b.powerUpsUnlockPlayerLevel;
                     });
}

void PowerUpManager::LoadAssets() {
    // A definition that fails to load is skipped without leaving a gap, so with three keys and one
    // failure the catalogue holds two entries and the later ones move up an index.
    for (const std::string& key : powerupDataAssets)
        if (auto data = LoadAuthoredRecord<PowerUpData>(key)) powerupDatas.push_back(std::move(data).Value());
    materialsConfig = LoadOptional<PowerUpMaterialsConfig>(materialsConfigAsset);
    powerUpPreGameSlots = LoadOptional<PowerUpPreGameSlots>(powerUpPreGameSlotsAsset);
    powerUpOvenUnlockPrices = LoadOptional<PowerUpOvenUnlockPrices>(powerUpOvenUnlockPricesAsset);
    slotDataConfig = LoadOptional<SecretIngredientSlotData>(slotDataConfigAsset);
}

std::vector<std::string> PowerUpManager::GetPowerUpNames() const {
    std::vector<std::string> names;
    names.reserve(powerupDatas.size());
    for (const PowerUpData& data : powerupDatas) names.push_back(data.powerUpIconName);
    return names;
}

const PowerUpData* PowerUpManager::GetPowerUpDataByIconName(const std::string& iconName) const {
    const PowerUpData* found = nullptr;
    for (const PowerUpData& data : powerupDatas) {
        // The scan continues after a match, because a second definition with the same key must
        // turn the answer into null instead of letting the first one win.
        if (data.powerUpIconName != iconName) continue;
        if (found) {
            engine::Log::Error("Power-up key \"{}\" names more than one definition", iconName);
            return nullptr;
        }
        found = &data;
    }
    if (!found) engine::Log::Error("No power-up definition has the key \"{}\"", iconName);
    return found;
}

std::int32_t PowerUpManager::GetLowestLevelRequirementPowerUp() const {
    if (powerupDatas.empty()) {
        engine::Log::Error("The power-up catalogue is empty");
        // The largest 32-bit value serves as a requirement out of reach, so ArePowerUpsAvailable
        // needs no separate check for an empty catalogue.
        return std::numeric_limits<std::int32_t>::max();
    }
    return powerupDatas.front().powerUpsUnlockPlayerLevel;
}

bool PowerUpManager::ArePowerUpsAvailable() const {
    const PlayerManager* player = PlayerManager::GetInstance();
    // The profile is tested first, so without one the answer is false and the catalogue is not
    // consulted or logged about.
    return player && player->playerData &&
           player->playerData->playerStars >= GetLowestLevelRequirementPowerUp();
}

const PowerUpData* PowerUpManager::GetRandomUnlockedPowerUpData() const {
    const PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->playerData) return nullptr;
    // Holds pointers into powerupDatas, not copies, so the result stays usable after this local
    // list is gone.
    std::vector<const PowerUpData*> candidates;
    for (const PowerUpData& data : powerupDatas)
        if (data.powerUpsUnlockPlayerLevel <= player->playerData->playerLevel) candidates.push_back(&data);
    if (candidates.empty()) return nullptr;
    engine::Random* random = engine::Engine::Current().Service<engine::Random>();
    // Without a random service the first candidate is taken, which has the lowest requirement
    // because candidates keep the catalogue's order.
    const int index = random ? random->Range(0, static_cast<int>(candidates.size())) : 0;
    return candidates[static_cast<std::size_t>(index)];
}

void PowerUpManager::IncreasePowerUpAmount(const std::string& iconName, std::int32_t amount, bool saveGame) {
    ChangeAmount(iconName, amount, saveGame);
}

void PowerUpManager::DecreasePowerUpAmount(const std::string& iconName, std::int32_t amount, bool saveGame) {
    // Negates the amount and shares the increase path: taking 2 from a count of 5 passes -2 and
    // leaves 3. Callers pass a positive amount.
    ChangeAmount(iconName, -amount, saveGame);
}

// The single path for both directions. Without a profile it logs and returns before raising the
// event or saving.
void PowerUpManager::ChangeAmount(const std::string& iconName, std::int32_t delta, bool saveGame) {
    PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->powerUpPlayerData) {
        engine::Log::Error("Power-up \"{}\" not changed: no player profile", iconName);
        return;
    }
    auto& amounts = player->powerUpPlayerData->powerupAmount;
    // The count map is optional in the profile, so it must be created before it is indexed.
    if (!amounts) amounts.emplace();
    (*amounts)[iconName] += delta;
    // Raised once the new count is written, so listeners read the updated value, and ahead of the
    // optional save.
    OnPowerUpAmountValueChanged.Raise();
    if (saveGame) player->SaveGame();
}

// Null means there is no configuration or an empty list, which the two callers turn into 0.
// Negative levels fall back to entry 0 just like levels past the end: with three entries, level 2
// reads the last, while 3 and -1 read the first.
const MaterialsLimit* PowerUpManager::LimitEntry(std::int32_t limitLevel) const {
    if (!materialsConfig || materialsConfig->configs.empty()) return nullptr;
    const auto& configs = materialsConfig->configs;
    const bool inside = limitLevel >= 0 && static_cast<std::size_t>(limitLevel) < configs.size();
    return &configs[inside ? static_cast<std::size_t>(limitLevel) : 0];
}

std::int32_t PowerUpManager::GetMaterialLimit(std::int32_t limitLevel) const {
    const MaterialsLimit* entry = LimitEntry(limitLevel);
    return entry ? entry->maxAmount : 0;
}

std::int32_t PowerUpManager::GetMaterialLimitUnlockCost(std::int32_t limitLevel) const {
    const MaterialsLimit* entry = LimitEntry(limitLevel);
    return entry ? entry->unlockCost : 0;
}

const SecretIngredientSlotData* PowerUpManager::GetIngredientSlotConfig() const {
    return slotDataConfig ? &*slotDataConfig : nullptr;
}

const std::vector<PowerUpOvenUnlockPrice>& PowerUpManager::GetPowerUpOvenUnlockPrices() const {
    // Static, so the returned reference stays valid when the price asset is absent.
    static const std::vector<PowerUpOvenUnlockPrice> none;
    return powerUpOvenUnlockPrices ? powerUpOvenUnlockPrices->prices : none;
}

const PowerUpOvenUnlockPrice* PowerUpManager::GetUnlockableOvenPrice(std::int32_t index) const {
    const auto& prices = GetPowerUpOvenUnlockPrices();
    // The negative test comes before the cast, which would otherwise turn -1 into a huge unsigned
    // value.
    if (index < 0 || static_cast<std::size_t>(index) >= prices.size()) {
        engine::Log::Error("No unlock price for oven {}", index);
        return nullptr;
    }
    return &prices[static_cast<std::size_t>(index)];
}

const PowerUpPreGameSlots* PowerUpManager::GetPowerUpPreGameSlots() const {
    return powerUpPreGameSlots ? &*powerUpPreGameSlots : nullptr;
}

}  // namespace Brisolo::Managers
