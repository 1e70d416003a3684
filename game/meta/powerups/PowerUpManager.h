#pragma once
// The power-up catalogue: the three authored power-up definitions, sorted by their unlock
// requirement when the manager wakes (index i is recipe board i and pre-level slot i), the kitchen
// of skills' configuration assets, and the changes to the player's power-up counts.
//
// The assets are named by key in the scene (`powerupDataAssets`, ...) and read when the manager
// wakes, so the catalogue is complete before any start: the player manager builds a new profile's
// counts from it at its start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/frame/SingletonInstance.h"
#include "game/meta/powerups/PowerUpData.h"
#include "game/meta/powerups/PowerUpMaterialsConfig.h"
#include "game/meta/powerups/PowerUpOvenUnlockPrices.h"
#include "game/meta/powerups/PowerUpPreGameSlots.h"
#include "game/meta/powerups/SecretIngredientSlotData.h"

namespace Brisolo::Managers {

class PowerUpManager : public SingletonInstance<PowerUpManager> {
    ENGINE_COMPONENT(PowerUpManager, engine::Component)
public:
    // Asset keys, authored in the scene.
    std::vector<std::string> powerupDataAssets;
    std::string materialsConfigAsset;
    std::string powerUpPreGameSlotsAsset;
    std::string powerUpOvenUnlockPricesAsset;
    std::string slotDataConfigAsset;

    // The assets they name, read when the manager wakes; an asset that cannot be read is absent.
    std::vector<PowerUpData> powerupDatas;
    std::optional<PowerUpMaterialsConfig> materialsConfig;
    std::optional<PowerUpPreGameSlots> powerUpPreGameSlots;
    std::optional<PowerUpOvenUnlockPrices> powerUpOvenUnlockPrices;
    std::optional<SecretIngredientSlotData> slotDataConfig;

    // Raised after every change of a count made through this manager.
    engine::Event<> OnPowerUpAmountValueChanged;

    void VisitFields(engine::FieldVisitor& visitor) override;

    const std::vector<PowerUpData>& GetPowerUpsData() const { return powerupDatas; }
    // The keys in catalogue order.
    std::vector<std::string> GetPowerUpNames() const;
    // The one definition with that key; null (logged as a content error) when none or several have it.
    const PowerUpData* GetPowerUpDataByIconName(const std::string& iconName) const;
    // The first definition's requirement; with an empty catalogue (a content error, logged) no
    // requirement can be met.
    std::int32_t GetLowestLevelRequirementPowerUp() const;
    // The player's stars reach the lowest requirement.
    bool ArePowerUpsAvailable() const;
    // A definition whose requirement the player's level meets, drawn uniformly; null when none does.
    const PowerUpData* GetRandomUnlockedPowerUpData() const;

    // Changes the count under `iconName` (a key not counted yet counts from 0), raises the event and
    // saves the whole game when asked. No bound either way.
    void IncreasePowerUpAmount(const std::string& iconName, std::int32_t amount, bool saveGame);
    void DecreasePowerUpAmount(const std::string& iconName, std::int32_t amount, bool saveGame);

    // The limit entry for a number of unlocked slots minus one; a level past the list reads entry 0;
    // 0 without the asset.
    std::int32_t GetMaterialLimit(std::int32_t limitLevel) const;
    std::int32_t GetMaterialLimitUnlockCost(std::int32_t limitLevel) const;

    const SecretIngredientSlotData* GetIngredientSlotConfig() const;
    const std::vector<PowerUpOvenUnlockPrice>& GetPowerUpOvenUnlockPrices() const;
    // Oven `index`'s price; null (logged as a content error) for an index outside the list.
    const PowerUpOvenUnlockPrice* GetUnlockableOvenPrice(std::int32_t index) const;
    const PowerUpPreGameSlots* GetPowerUpPreGameSlots() const;

protected:
    void OnInitialize() override;

private:
    void LoadAssets();
    void ChangeAmount(const std::string& iconName, std::int32_t delta, bool saveGame);
    const MaterialsLimit* LimitEntry(std::int32_t limitLevel) const;
};

}  // namespace Brisolo::Managers
