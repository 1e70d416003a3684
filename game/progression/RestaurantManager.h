#pragma once
// Which restaurant the player is in: its id, its content record (loaded by id through the asset
// catalog and announced on the static content-loaded event), its level cursor (season and level
// from 0) and the content queries that play, the meta features and the hub run on it.
//
// It lives in the gameplay base scene, which stays loaded, and must start after the player manager
// (see PlayerManager.h for the order of the scene's managers).
//
// Requests while a load runs: a request for another restaurant wins and the older load is dropped;
// a request for the restaurant being loaded waits for that load's own event.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/storage/JsonRecord.h"
#include "game/content/IngredientItem.h"
#include "game/content/RecipeProcess.h"
#include "game/content/RestaurantData.h"
#include "game/frame/SingletonInstance.h"
#include "game/progression/OtherRestaurantPicks.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::Managers {

struct RestaurantSaveData;

class RestaurantManager : public SingletonInstance<RestaurantManager> {
    ENGINE_COMPONENT(RestaurantManager, engine::Component)
public:
    // Raised with true when a load ends and when the current restaurant is requested again; a failed
    // load raises nothing.
    static engine::Event<bool>& onLoadRestaurantDataDelegate();
    // Raised when the manager goes away.
    static engine::Event<>& onUnloadRestaurantDataDelegate();

    std::shared_ptr<Models::RestaurantData>
        currentRestaurantData;  // none before a load and after a failed one
    std::string currentRestaurantId;
    std::int32_t currentSeason = 0;
    std::int32_t currentLevel = 0;
    std::string restaurantGrayedSpriteAddress;  // authored: atlas of the greyed restaurant pictures

    const std::string& CurrentRestaurantId() const { return currentRestaurantId; }
    std::int32_t CurrentSeason() const { return currentSeason; }
    std::int32_t CurrentLevel() const { return currentLevel; }
    const std::shared_ptr<Models::RestaurantData>& CurrentRestaurantData() const {
        return currentRestaurantData;
    }
    bool IsLoading() const { return loading_; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnDestroy() override;

    // ---- loading and the cursor
    // Makes the restaurant current and loads its record; the current restaurant only raises the event.
    // An id that is not a configured restaurant is refused (logged).
    void LoadRestaurantData(const std::string& restaurantId);
    // The saved cursor into the manager; answers the current restaurant's record (null without one).
    RestaurantSaveData* UpdateLevelInfo();
    // The position after (season, level): the next level, the next season's first, or (-1, -1) after
    // the last; (0, 0) without a record.
    std::pair<std::int32_t, std::int32_t> GetNextLevel(std::int32_t season, std::int32_t level) const;

    // ---- the record's own values (each needs a loaded record, except the scene reference)
    Models::Text GetRestaurantAssetRefence() const;
    const Models::Text& RestaurantIngredientAtlasPath() const;
    const Models::Text& RestaurantRecipeAtlasPath() const;
    const Models::Text& RestaurantStationIngredientAtlasPath() const;
    const Models::Text& RestaurantDecorationAtlasPath() const;
    Models::Text GetRestaurantNameKey() const;
    const std::vector<Models::SeasonModel>& GetSeasonData() const;
    const std::vector<Models::Upgradable>& GetUpgradablesData() const;
    const Models::Text& GetTutorialRecipesData() const;
    bool HasRecipeData() const;

    // ---- play queries: the player's upgrade levels count from 0 and index the level infos
    std::int32_t GetItemCurrentLevel(const Models::Text& key) const;
    // Processing and over-processing times are 1 while a recipe tutorial runs.
    Models::UpgradableLevelInfo GetUpgradableInfoByCurrentLevel(const Models::Text& key) const;
    Models::UpgradableLevelInfo GetUpgradableInfoByIngredient(const Models::Text& ingredientId) const;
    std::vector<Models::UpgradableLevelInfo> GetUpgradableLevelInfoByType(Models::UpgradableType type) const;
    std::vector<Models::UpgradableLevelInfo> GetDecorationUpgradableLevelInfo() const;
    // The first chair decoration's open chairs; 3 without one.
    std::int32_t GetChairSlotsUnlockedDecorationUpgradable() const;
    std::int32_t GetDecorationUnlockedLevel(Models::DecorationType decorationType) const;
    std::string GetPlateImage(const Models::Text& ingredientId) const;
    // A new item of the ingredient as a station hands it out.
    std::shared_ptr<Models::IngredientItem> GetIngredientItem(const Models::Text& ingredientId) const;

    Models::StationsModel GetStationsByType(const Models::Text& type) const;
    Models::StationsModel GetStationsByIngredientAndStatus(const Models::Text& ingredientId,
                                                           const Models::Text& status) const;
    Models::StationsModel GetStationByIngredientIdAndStatus(const Models::Text& ingredientId,
                                                            const Models::Text& status) const;
    Models::StationsModel GetStationByProcessId(const Models::Text& processId) const;
    Models::ProcessModel GetProcessByName(const Models::Text& name) const;
    std::optional<std::vector<Models::ProcessRequirementsModel>> GetProcessRequirementsByResult(
        const Models::Text& ingredientId, const Models::Text& status) const;
    // Seasons and levels from 1.
    std::vector<RecipeProcess> AllowedProcess(std::int32_t level, std::int32_t season) const;

    std::vector<Models::RecipesModel> GetRecipes() const;
    Models::RecipesModel CheckIfRecipeExist(const Models::Text& ingredientId,
                                            const Models::Text& status) const;
    Models::RecipesModel GetRecipeById(const Models::Text& id) const;
    // Seasons and levels from 1.
    Models::RecipesModel GetRecipeForTutorial(std::int32_t level, std::int32_t season) const;
    Models::SeasonLevel GetCurrentSeasonLevel() const;
    Models::SeasonModel GetSeasonModel(std::int32_t season) const;

    // ---- upgradables, prestige and recipe steps (RestaurantManagerUpgradables.cpp)
    // Rebuilds the unlock table of the loaded record from its recipes.
    void LoadStationUnlockLevel();
    // Unlock point and locked flag; a key missing from the table (or no table) takes its station's.
    std::shared_ptr<Models::StationUnlockedInfo> GetUpgradeUnlockInfo(const Models::Text& key) const;
    // The shop's list: rebuilds the table, then the upgradables with two levels or more by unlock point.
    std::vector<Models::Upgradable> GetUpgradablesDataOrdered();
    std::int32_t GetRestaurantPrestigeDataForCurrentLevel(std::int32_t currentLevel) const;
    Models::PrestigeRewards GetRestaurantPrestigeRewardForCurrentLevel(std::int32_t currentLevel) const;
    RecipeStepStack GetRecipeStep(const Models::Text& recipeId) const;
    RecipeStepStack GetUpgradabablesStep(const Models::Text& recipeId) const;
    // The picture of an upgradable at the player's level; absent (logged) when the content lacks it.
    Models::Text PictureAtPlayerLevel(const Models::Text& key) const;

    // ---- picks from another restaurant's record (RestaurantManagerRandomPicks.cpp): answered on a
    // later frame, or never when that record cannot be loaded; the current record is left alone.
    using DishCallback = std::function<void(const RandomDish&)>;
    using PrizeCallback = std::function<void(const UpgradablePrize&)>;
    // Level and season from 1.
    void GetRandomRecipeDataFromRestaurant(const std::string& restaurantId, std::int32_t level,
                                           std::int32_t season, DishCallback callback);
    void GetRandomIngredientFromRestaurant(const std::string& restaurantId, std::int32_t chance,
                                           std::int32_t amount, PrizeCallback callback);
    void GetRandomDecorationFromRestaurant(const std::string& restaurantId, std::int32_t chance,
                                           std::int32_t amount, PrizeCallback callback);
    void GetRandomStationFromRestaurant(const std::string& restaurantId, std::int32_t chance,
                                        std::int32_t amount, PrizeCallback callback);

private:
    struct OtherRecord;
    engine::Routine LoadOtherRecord(std::string restaurantId, std::shared_ptr<OtherRecord> into);
    engine::Routine RandomDishRoutine(std::string restaurantId, std::int32_t level, std::int32_t season,
                                      DishCallback callback);
    engine::Routine RandomUpgradableRoutine(Models::UpgradableType type, std::string restaurantId,
                                            std::int32_t chance, std::int32_t amount, PrizeCallback callback);
    bool HasNormalLevelRecord(std::int32_t season, std::int32_t level) const;

    engine::Routine StartWhenProfileIsLoaded();
    void LoadCurrentFromProfile();
    engine::Routine LoadRoutine();
    void FinishLoad(std::shared_ptr<Models::RestaurantData> record);
    void FailLoad(const std::string& why);
    void MigratePrestige(const RestaurantSaveData& record);
    void ReleaseHold();
    // The loaded record; an empty one (logged) when none is loaded.
    const Models::RestaurantData& Record() const;
    std::int32_t PlayerLevelOf(const Models::Text& key) const;

    engine::AsyncHandle<std::shared_ptr<const engine::Json>> dataHandle;
    engine::RoutineHandle loadRoutine_;
    bool loading_ = false;
    std::string lastLoadedRestaurantId_;  // the restaurant whose record loaded last
};

}  // namespace Brisolo::Managers
