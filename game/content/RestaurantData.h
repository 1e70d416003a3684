#pragma once
// The content record of one restaurant and the queries the game runs on it. Loaded whole and never
// changed while loaded, except the run-time unlock table. Queries scan one list front to back; value
// records are answered as copies and list answers are new lists; a miss answers the empty record.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"
#include "game/content/IngredientsModel.h"
#include "game/content/LevelObjectives.h"
#include "game/content/LevelRewards.h"
#include "game/content/PrestigeRewards.h"
#include "game/content/ProcessModel.h"
#include "game/content/RecipesModel.h"
#include "game/content/RestaurantConfig.h"
#include "game/content/SeasonModel.h"
#include "game/content/SharedRecordJson.h"
#include "game/content/StationUnlockedInfo.h"
#include "game/content/StationsModel.h"
#include "game/content/Upgradable.h"

namespace Brisolo::Models {

// The player's upgrade level (from 0) of upgradable `key` in restaurant `restaurantId`.
using UpgradableLevelLookup = std::function<std::int32_t(const std::string& restaurantId, const Text& key)>;
// A uniform whole number from 0 (included) to `count` (excluded).
using RandomIndex = std::function<std::int32_t(std::int32_t count)>;

struct RestaurantData {
    Text restaurantScene;  // asset key of the restaurant's scene
    Text restaurantIngredientSpritesAddress;
    Text restaurantStationsSpritesAddress;
    Text restaurantRecipeSpritesAddress;
    Text restaurantDecorationSpriteAddress;
    std::shared_ptr<RestaurantConfig> restaurantConfig;
    std::vector<IngredientsModel> ingredients;
    std::vector<RecipesModel> recipes;
    std::vector<RecipesModel> customRecipes;  // only for the tutorial recipe choice
    std::vector<StationsModel> stations;
    std::vector<ProcessModel> process;
    std::vector<SeasonModel> seasons;
    std::vector<Upgradable> upgradables;
    std::vector<std::string> plateImage;  // indexed by the upgrade level of an ingredient's upgradable
    // Run time only: rebuilt whenever the upgradables are listed; absent until then. Never in a file.
    std::optional<std::map<std::string, std::shared_ptr<StationUnlockedInfo>>> stationUnlockInfos;
    Text tutorialRecipesData;  // asset key of the tutorial recipe record; may be absent
    std::vector<std::int32_t> prestigeValues;
    std::vector<PrestigeRewards> prestigeRewads;
    std::vector<std::shared_ptr<LevelObjectives>> levelObjectives;
    std::vector<std::shared_ptr<LevelRewards>> levelRewards;

    // Last-match finders.
    RecipesModel GetRecipeById(const Text& recipeIde) const;
    RecipesModel GetRecipeByIngredientAndStatus(const Text& ingredientId, const Text& status) const;
    RecipesModel CheckIfRecipeExist(const Text& ingredientId, const Text& status) const;
    IngredientsModel GetIngredient(const Text& ingredientId) const;
    IngredientsModel GetIngredientByIdAndStatus(const Text& ingredientId, const Text& status) const;
    ProcessModel GetProcessByName(const Text& name) const;
    StationsModel GetStationByType(const Text& type) const;
    StationsModel GetStationByUpgradableId(const Text& upgradableId) const;
    StationsModel GetStationByProcess(const Text& process) const;
    StationsModel GetStationsByIngredientAndStatus(const Text& ingredientId, const Text& status) const;
    // Entry `level` of the last upgradable with that key; throws ContentIndexOutOfRange when any
    // upgradable with that key lacks that entry.
    UpgradableLevelInfo GetUpgradableLevelInfo(const Text& upgradableId, std::int32_t level) const;

    // First-match finders.
    StationsModel GetStationByIngredientIdAndStatus(const Text& ingredientId,
                                                    const Text& ingredientStatus) const;
    // The rules of the first process that makes (ingredientId, status); none when no process does.
    std::optional<std::vector<ProcessRequirementsModel>> GetProcessRequirementsByResult(
        const Text& ingredientId, const Text& status) const;
    // The station running the first process that has a rule resulting in `processId`.
    StationsModel GetStationByProcessId(const Text& processId) const;

    // List queries; seasons and levels counted from 1.
    std::vector<RecipesModel> GetRecipesByLevel(std::int32_t level, std::int32_t season) const;
    std::vector<RecipesModel> GetAllRecipesByLevel(std::int32_t level, std::int32_t season) const;
    std::vector<RecipesModel> GetCustomRecipesByLevel(std::int32_t level, std::int32_t season) const;
    std::vector<Upgradable> GetUpgradablesByType(UpgradableType type) const;
    std::vector<Upgradable> GetNotMaxedUpgradables(const std::vector<Upgradable>& upgradables,
                                                   const std::string& restaurantId,
                                                   const UpgradableLevelLookup& levelOf) const;
    // One upgradable of `type` below its maxLevel for the player, chosen uniformly; the empty one
    // when there is none.
    Upgradable GetRandomUpgradableNotMaxedByType(UpgradableType type, const std::string& restaurantId,
                                                 const UpgradableLevelLookup& levelOf,
                                                 const RandomIndex& randomIndex) const;

    // Seasons and levels, indexes counted from 0; throw ContentIndexOutOfRange outside the content.
    SeasonModel GetSeasonModel(std::int32_t season) const;
    SeasonLevel GetSeasonLevel(std::int32_t season, std::int32_t level) const;
    std::int32_t GetLevelCount() const;
};
ENGINE_JSON_RECORD(RestaurantData, restaurantScene, restaurantIngredientSpritesAddress,
                   restaurantStationsSpritesAddress, restaurantRecipeSpritesAddress,
                   restaurantDecorationSpriteAddress, restaurantConfig, ingredients, recipes, customRecipes,
                   stations, process, seasons, upgradables, plateImage, tutorialRecipesData, prestigeValues,
                   prestigeRewads, levelObjectives, levelRewards)

}  // namespace Brisolo::Models
