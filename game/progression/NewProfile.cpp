/*
 * Builds the starting values for each section of a new profile, one function per section. The
 * player section takes its amounts from the configuration, while ovens and prize machine take
 * their times from the save clock. Power-ups need two steps: StartingPowerUps asks the installed
 * catalogue, and its list, when there is one, has the form PowerUps takes.
 */
#include "game/progression/NewProfile.h"

#include "engine/core/Engine.h"
#include "game/frame/save/SaveClock.h"

namespace Brisolo::Managers::NewProfile {

PlayerData Player(const Models::PlayerConfig& config) {
    PlayerData player;
    player.useNewRestaurantUX = true;
    player.useNewRestaurantUXPrestigePoints = true;
    player.playerLevel = 1;
    player.experience = 0;
    player.energyAmount = config.initialConfigEnergy;
    player.hcAmount = config.initialConfigHC;
    player.scAmount = config.initialConfigSC;
    player.newGame = true;
    player.noAds = false;
    // Creates an empty dictionary, which differs from the field holding none, so restaurants can
    // be added straight away.
    player.restaurantSaveDataDictionary.emplace();
    return player;
}

PowerUpPlayerData PowerUps(const std::vector<StartingPowerUp>& catalogue) {
    PowerUpPlayerData powerUps;
    powerUps.materialQtt = 0;
    powerUps.currentMaterialLimit = 0;
    powerUps.currentUnlockedSlotsAmount = 1;
    powerUps.slotState = {SlotState::Purchasable, SlotState::Purchasable, SlotState::Purchasable};
    // The emplace makes the amounts present even when the catalogue is empty; the reference then
    // fills them in place.
    auto& amounts = powerUps.powerupAmount.emplace();
    for (const StartingPowerUp& powerUp : catalogue) amounts[powerUp.key] = powerUp.amount;
    return powerUps;
}

namespace {

struct CatalogueSlot {
    PowerUpCatalogue catalogue;
};

// Created with an empty function, so StartingPowerUps can be asked before anything is installed.
CatalogueSlot& Catalogue() {
    return engine::Engine::Current().GetStatics().Get<CatalogueSlot>();
}

}  // namespace

// Replaces an earlier catalogue; the function is kept and called afresh on each request, so it
// must stay callable for as long as it is installed.
void InstallPowerUpCatalogue(PowerUpCatalogue catalogue) {
    Catalogue().catalogue = std::move(catalogue);
}

std::optional<std::vector<StartingPowerUp>> StartingPowerUps() {
    const PowerUpCatalogue& catalogue = Catalogue().catalogue;
    // No value means that no catalogue could answer, which a caller can tell apart from a
    // catalogue that is present but empty.
    return catalogue ? catalogue() : std::nullopt;
}

std::vector<PowerUpOvenData> Ovens() {
    // The order is the oven's position in the profile, and the length of this array sets how many
    // ovens there are.
    const PowerUpOvenState states[] = {PowerUpOvenState::Available, PowerUpOvenState::Unlockable,
                                       PowerUpOvenState::Locked, PowerUpOvenState::Locked};
    std::vector<PowerUpOvenData> ovens;
    for (PowerUpOvenState state : states) {
        PowerUpOvenData& oven = ovens.emplace_back();
        oven.ovenState = state;
        // The start time is a valid date rather than a sign of cooking; the zero duration and the
        // empty icon name go with an idle oven.
        oven.cookingStartTime = SaveClock().Now();
        oven.timeToCraftInMinutes = 0;
        oven.powerUpCookingIconName.clear();
    }
    return ovens;
}

std::vector<MissionData> Missions() {
    // The position in the list is the mission kind's index, so reordering these entries would
    // break lookups by kind.
    return {MissionData(MissionBoxType::Recipe), MissionData(MissionBoxType::Coin),
            MissionData(MissionBoxType::Client)};
}

GachaData Gacha() {
    GachaData gacha;
    gacha.currentPrizeIndex = 0;
    gacha.resetFrequenceInHours = GachaData::DefaultResetHours;
    // The due time and the stored interval come from the same constant, so the first reset agrees
    // with the saved frequency.
    gacha.resetTime = SaveClock().Now().AddHours(GachaData::DefaultResetHours);
    gacha.showedNewAvailablePrizes = false;
    gacha.drawSequence = {0, 1, 2, 3, 4};
    gacha.currentPrizes.clear();
    return gacha;
}

}  // namespace Brisolo::Managers::NewProfile
