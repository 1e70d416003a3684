#pragma once
// The player profile: flags, wallet, energy, tutorials and one record per restaurant met. The
// restaurants live in a map by id in memory (in the order of the loaded list, then the order met) and
// in a list in the file; the energy dates in date-time members in memory and in date texts in the file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/InsertionOrderedMap.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"
#include "game/frame/save/SaveClock.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::Managers {

struct PlayerData : ISaveData {
    bool useNewRestaurantUX = false;                // false: the one-time level-cursor conversion is due
    bool useNewRestaurantUXPrestigePoints = false;  // false: the one-time prestige recount is due
    std::optional<std::string> currentRestaurant;   // empty: the first restaurant
    std::int32_t playerLevel = 0;
    std::int32_t experience = 0;
    std::int32_t playerStars = 0;
    std::int32_t totalExperience = 0;
    std::optional<std::string> energyFreeTime;  // date text of the free-energy end; written by its grant
    std::int32_t energyAmount = 0;
    std::int32_t creditNoAds = 0;
    std::int32_t scAmount = 0;  // coins
    std::int32_t hcAmount = 0;  // gems
    bool newGame = true;
    bool noAds = false;
    bool mapTutorialComplete = false;
    bool upgradeTutorialComplete = false;
    bool hasConnectedToSocialNetwork = false;
    std::int32_t materialAmount = 0;
    using RestaurantRecords = engine::InsertionOrderedMap<std::string, RestaurantSaveData>;
    std::optional<RestaurantRecords> restaurantSaveDataDictionary;          // not saved
    std::optional<std::vector<RestaurantSaveData>> restaurantSaveDataList;  // saved form of the map
    engine::DateTime energyRefillTime = SaveClock().Now();                  // not saved
    engine::DateTime energyFreeTimeDate = SaveClock().Now();                // not saved
    std::optional<std::string> tempTime;                                    // saved form of energyRefillTime
    bool oldSaveDataLoaded = false;
    bool hasCollectedStartedPack = false;
    std::int32_t upgradeStageCount = 0;
    bool hasReachedRatingLevel = false;
    bool hasRated = false;

    // The map's records into the list (in the map's order) and the refill time into its text. The
    // free-energy text is left alone: its grant writes it together with the date.
    void PrepareSaveData() override;
    // Both energy dates from their texts (the present when a text is empty) and the map from the list.
    void LoadSaveData() override;
};
ENGINE_JSON_RECORD(PlayerData, useNewRestaurantUX, useNewRestaurantUXPrestigePoints, currentRestaurant,
                   playerLevel, experience, playerStars, totalExperience, energyFreeTime, energyAmount,
                   creditNoAds, scAmount, hcAmount, newGame, noAds, mapTutorialComplete,
                   upgradeTutorialComplete, hasConnectedToSocialNetwork, materialAmount,
                   restaurantSaveDataList, tempTime, oldSaveDataLoaded, hasCollectedStartedPack,
                   upgradeStageCount, hasReachedRatingLevel, hasRated)

}  // namespace Brisolo::Managers
