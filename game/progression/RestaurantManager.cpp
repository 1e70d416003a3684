/*
 * Keeps one restaurant current: loads its content record in a routine, sets the level cursor, and
 * answers content queries from the record combined with the player's upgrade levels. Start takes
 * the id from the profile, waiting for the profile if need be, and passes it to
 * LoadRestaurantData, which saves the choice and starts LoadRoutine; that ends in FinishLoad or
 * FailLoad. The id changes before the record arrives, so while a load runs currentRestaurantData
 * can still be the previous restaurant's. Queries that go through Record get an empty record when
 * none is loaded.
 */
#include "game/progression/RestaurantManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/content/RestaurantDataLoader.h"
#include "game/frame/TutorialGate.h"
#include "game/progression/AllowedProcess.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PrestigeRecount.h"
#include "game/progression/RecipeQueries.h"
#include "game/progression/RestaurantIds.h"

namespace Brisolo::Managers {
namespace {

using Models::Text;
using Models::UpgradableLevelInfo;

// The events belong to the engine's statics and not to a manager, so subscribing needs a running
// engine but no manager instance.
struct RestaurantStatics {
    engine::Event<bool> loaded;
    engine::Event<> unloaded;
};

RestaurantStatics& Statics() {
    return engine::Engine::Current().GetStatics().Get<RestaurantStatics>();
}

// Tolerates a missing engine because OnDestroy reaches this through ReleaseHold, possibly after
// the engine has gone.
engine::AssetCatalog* Catalog() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->Service<engine::AssetCatalog>() : nullptr;
}

// Null until the profile itself is loaded, not merely until the player manager exists; callers go
// on to read playerData without another check.
PlayerManager* LoadedPlayer() {
    PlayerManager* player = PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? player : nullptr;
}

// No answer from the gate counts as no tutorial.
bool TutorialRunning() {
    return TutorialGate::Running().value_or(false);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(RestaurantManager) {
    type.Method("LoadRestaurantData", &RestaurantManager::LoadRestaurantData);
}

engine::Event<bool>& RestaurantManager::onLoadRestaurantDataDelegate() {
    return Statics().loaded;
}
engine::Event<>& RestaurantManager::onUnloadRestaurantDataDelegate() {
    return Statics().unloaded;
}

void RestaurantManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // Only the authored address is visited here; the id, cursor and record are filled in at run
    // time.
    visitor.Field("restaurantGrayedSpriteAddress", restaurantGrayedSpriteAddress);
}

// ---- start-up

void RestaurantManager::Start() {
    // A second copy of the component must not start a load of its own.
    if (!IsTheInstance()) return;
    if (LoadedPlayer()) {
        LoadCurrentFromProfile();
        return;
    }
    engine::Log::Warning(
        "The restaurant manager started before the player profile was loaded; waiting for it");
    StartRoutine(StartWhenProfileIsLoaded());
}

engine::Routine RestaurantManager::StartWhenProfileIsLoaded() {
    // The player manager is looked up afresh at each test, so it may come into being while this
    // waits.
    co_await engine::Until([] { return LoadedPlayer() != nullptr; });
    LoadCurrentFromProfile();
}

// Needs a loaded profile, which both callers have made sure of. An absent id and an empty one are
// replaced silently; only an unknown one is logged.
void RestaurantManager::LoadCurrentFromProfile() {
    const std::string saved = LoadedPlayer()->playerData->currentRestaurant.value_or("");
    std::string id = saved;
    if (id.empty()) {
        id = RestaurantIds::First();
    } else if (!RestaurantIds::IsKnown(id)) {
        id = RestaurantIds::First();
        engine::Log::Error(
            "The saved current restaurant \"{}\" is not a configured restaurant; starting in \"{}\"", saved,
            id);
    }
    LoadRestaurantData(id);
}

void RestaurantManager::OnDestroy() {
    // The event lives in the engine's statics, which cannot be reached once no engine is current.
    if (engine::Engine::CurrentOrNull()) onUnloadRestaurantDataDelegate().Raise();
    ReleaseHold();
}

// ---- loading

void RestaurantManager::LoadRestaurantData(const std::string& restaurantId) {
    // An empty request would equal the empty id held before the first load, so it is passed on to
    // be refused below. FailLoad clears currentRestaurantId, so asking again for a restaurant that
    // failed gets past this test and loads anew.
    if (!restaurantId.empty() && restaurantId == currentRestaurantId) {
        // A load of this restaurant still running raises the event when it ends.
        if (!loading_) onLoadRestaurantDataDelegate().Raise(true);
        return;
    }
    if (!RestaurantIds::IsKnown(restaurantId)) {
        engine::Log::Error("Restaurant \"{}\" is not a configured restaurant; not loaded", restaurantId);
        return;
    }
    PlayerManager* player = LoadedPlayer();
    if (!player) {
        engine::Log::Error("Restaurant \"{}\" not loaded: no player profile", restaurantId);
        return;
    }
    if (loading_) {
        // The newer request wins; the older load's result is never used.
        StopRoutine(loadRoutine_);
        loading_ = false;
    }
    // The choice is saved before the load has succeeded; if it fails, FailLoad writes a fallback
    // id over it.
    player->playerData->currentRestaurant = restaurantId;
    player->SaveGame();
    currentRestaurantId = restaurantId;
    // Raised before StartRoutine because LoadRoutine can fail before its first wait; setting it
    // afterwards could overwrite the false that FailLoad wrote.
    loading_ = true;
    loadRoutine_ = StartRoutine(LoadRoutine());
}

engine::Routine RestaurantManager::LoadRoutine() {
    // Gives back the previous restaurant's asset, or that of a load stopped half way. The old
    // record stays in currentRestaurantData until FinishLoad replaces it or FailLoad drops it.
    ReleaseHold();
    engine::AssetCatalog* catalog = Catalog();
    if (!catalog) {
        FailLoad("no asset catalog");
        co_return;
    }
    const auto locations = catalog->Locate(currentRestaurantId);
    if (locations.empty()) {
        FailLoad("no asset has that key");
        co_return;
    }
    // When the key has several locations, the last one is loaded.
    auto handle = catalog->LoadAsync<engine::Json>(locations.back());
    // Stored before the wait so that ReleaseHold can still find the handle if this routine is
    // stopped or the manager is destroyed meanwhile.
    dataHandle = handle;
    // The wait captures a plain pointer (the local keeps the handle alive): the compiler may destroy
    // a co_await operand's temporaries twice, which must not touch a reference count.
    const engine::AsyncOperation* operation = handle.get();
    co_await engine::Until([operation] { return operation->IsDone(); });
    if (!handle->Succeeded()) {
        FailLoad(handle->Error());
        co_return;
    }
    // This is the content parser, not the method of the same name. currentRestaurantId still names
    // this load, because LoadRestaurantData stops this routine before changing it.
    auto record = Models::LoadRestaurantData(*handle->Result(), currentRestaurantId);
    if (!record) {
        FailLoad(record.Error());
        co_return;
    }
    FinishLoad(std::move(record).Value());
}

void RestaurantManager::FinishLoad(std::shared_ptr<Models::RestaurantData> record) {
    // Must be false before the event goes out: a listener asking for another restaurant would
    // otherwise make LoadRestaurantData stop the very routine that is raising the event.
    loading_ = false;
    currentRestaurantData = std::move(record);
    lastLoadedRestaurantId_ = currentRestaurantId;
    const Text name =
        currentRestaurantData->restaurantConfig ? currentRestaurantData->restaurantConfig->name : Text{};
    engine::Log::Debug("Restaurant Loaded: {}", name.value_or(""));

    PlayerManager* player = LoadedPlayer();
    RestaurantSaveData* saved = player ? player->GetRestaurantSaveData(currentRestaurantId) : nullptr;
    if (saved && !saved->levelSaveDatas) {
        currentSeason = 0;
        currentLevel = 0;
    } else if (saved) {
        if (!saved->levelSaveDatas->empty()) {
            // The cursor goes to the last recorded level itself, so a list ending in season 1,
            // level 4 gives 1 and 4. UpdateLevelInfo may later replace this with the record's own
            // cursor.
            currentSeason = saved->levelSaveDatas->back().season;
            currentLevel = saved->levelSaveDatas->back().level;
        }
        const PlayerData& profile = *player->playerData;
        if (profile.useNewRestaurantUX && !profile.useNewRestaurantUXPrestigePoints) MigratePrestige(*saved);
    }
    // Raised last, so that listeners find the new record, the cursor and any recounted prestige
    // already in place.
    onLoadRestaurantDataDelegate().Raise(true);
}

// Reads the player and currentRestaurantData unchecked, so it may run only once FinishLoad has set
// the record and found the player. The flag is set and saved even when the recount gives nothing,
// so later loads do not try again.
void RestaurantManager::MigratePrestige(const RestaurantSaveData& record) {
    PlayerManager* player = LoadedPlayer();
    player->playerData->useNewRestaurantUXPrestigePoints = true;
    if (const auto recount = RecountPrestige(*currentRestaurantData, record))
        player->SetPrestigeLevel(currentRestaurantId, recount->level, recount->points, recount->remaining);
    player->SaveGame();
}

// Leaves the manager without a restaurant and does not load the fallback; that takes effect at the
// next start or request. If A loads, B fails and then A fails too, the profile gets A after the
// first failure and RestaurantIds::First() after the second.
void RestaurantManager::FailLoad(const std::string& why) {
    loading_ = false;
    // Copied because the field is cleared below while the fallback choice and the log still need
    // the id.
    const std::string failed = currentRestaurantId;
    currentRestaurantData.reset();
    currentRestaurantId.clear();
    ReleaseHold();
    // Leaving the failed id in the profile would retry it at every start.
    const std::string fallback = lastLoadedRestaurantId_.empty() || lastLoadedRestaurantId_ == failed
                                     ? RestaurantIds::First()
                                     : lastLoadedRestaurantId_;
    if (PlayerManager* player = LoadedPlayer()) {
        player->playerData->currentRestaurant = fallback;
        player->SaveGame();
    }
    engine::Log::Error(
        "Restaurant \"{}\" could not be loaded ({}); the profile's current restaurant is \"{}\" again",
        failed, why, fallback);
}

void RestaurantManager::ReleaseHold() {
    // A repeated call ends here, since the handle is reset after its release; this lets FailLoad
    // and OnDestroy call it whatever state the load reached.
    if (!dataHandle) return;
    if (engine::AssetCatalog* catalog = Catalog()) catalog->Release(dataHandle);
    dataHandle.reset();
}

// ---- the cursor

RestaurantSaveData* RestaurantManager::UpdateLevelInfo() {
    PlayerManager* player = LoadedPlayer();
    RestaurantSaveData* saved =
        player && !currentRestaurantId.empty() ? player->GetRestaurantSaveData(currentRestaurantId) : nullptr;
    // Takes the record's stored cursor, where FinishLoad takes the last recorded level, so the two
    // can give different positions for the same record.
    currentSeason = saved ? saved->currentSeason : 0;
    currentLevel = saved ? saved->currentLevel : 0;
    return saved;
}

// With three levels in season 0, (0, 1) gives (0, 2); (0, 2) gives (1, 0) if there is a second
// season and (-1, -1) if not. A level of -1 gives the season's first level.
std::pair<std::int32_t, std::int32_t> RestaurantManager::GetNextLevel(std::int32_t season,
                                                                      std::int32_t level) const {
    if (!currentRestaurantData) return {0, 0};
    const Models::SeasonModel model = currentRestaurantData->GetSeasonModel(season);
    if (level + 1 >= 0 && static_cast<std::size_t>(level + 1) < model.levels.size())
        return {season, level + 1};
    if (season + 1 >= 0 && static_cast<std::size_t>(season + 1) < currentRestaurantData->seasons.size())
        return {season + 1, 0};
    return {-1, -1};
}

// ---- the record's own values

const Models::RestaurantData& RestaurantManager::Record() const {
    if (currentRestaurantData) return *currentRestaurantData;
    engine::Log::Error("A restaurant query ran with no restaurant loaded");
    // Static because many getters return references into the record; a local one would leave them
    // dangling.
    static const Models::RestaurantData none;
    return none;
}

// Looks at the record directly instead of through Record, so asking before a load gives an absent
// reference without logging an error.
Text RestaurantManager::GetRestaurantAssetRefence() const {
    return currentRestaurantData ? currentRestaurantData->restaurantScene : Text{};
}

// The references returned here and by the getters below point into the loaded record. A caller
// that keeps one across another load must also hold a copy of the currentRestaurantData pointer.
const Text& RestaurantManager::RestaurantIngredientAtlasPath() const {
    return Record().restaurantIngredientSpritesAddress;
}
const Text& RestaurantManager::RestaurantRecipeAtlasPath() const {
    return Record().restaurantRecipeSpritesAddress;
}
const Text& RestaurantManager::RestaurantStationIngredientAtlasPath() const {
    return Record().restaurantStationsSpritesAddress;
}
const Text& RestaurantManager::RestaurantDecorationAtlasPath() const {
    return Record().restaurantDecorationSpriteAddress;
}

Text RestaurantManager::GetRestaurantNameKey() const {
    const auto& config = Record().restaurantConfig;
    return config ? config->name : Text{};
}

const std::vector<Models::SeasonModel>& RestaurantManager::GetSeasonData() const {
    return Record().seasons;
}
const std::vector<Models::Upgradable>& RestaurantManager::GetUpgradablesData() const {
    return Record().upgradables;
}
const Text& RestaurantManager::GetTutorialRecipesData() const {
    return Record().tutorialRecipesData;
}
bool RestaurantManager::HasRecipeData() const {
    return Models::IsPresentAndNotEmpty(Record().tutorialRecipesData);
}

// ---- play queries

std::int32_t RestaurantManager::PlayerLevelOf(const Text& key) const {
    const PlayerManager* player = LoadedPlayer();
    // Levels are asked for per restaurant, so the current id matters as much as the key. Without a
    // loaded profile the answer is level 0, the first entry of the level infos.
    return player ? player->GetUpgradableLevel(currentRestaurantId, key.value_or("")) : 0;
}

std::int32_t RestaurantManager::GetItemCurrentLevel(const Text& key) const {
    return PlayerLevelOf(key);
}

UpgradableLevelInfo RestaurantManager::GetUpgradableInfoByCurrentLevel(const Text& key) const {
    UpgradableLevelInfo info = Record().GetUpgradableLevelInfo(key, PlayerLevelOf(key));
    if (TutorialRunning()) {
        // The recipe tutorial must never wait on a station; the content keeps its own times.
        info.processTime = 1;
        info.overProcessTime = 1;
    }
    return info;
}

// The ingredient names its upgradable, whose player level then picks the info. The times stay as
// the content has them even in a tutorial, unlike in GetUpgradableInfoByCurrentLevel.
UpgradableLevelInfo RestaurantManager::GetUpgradableInfoByIngredient(const Text& ingredientId) const {
    const Text upgradableId = Record().GetIngredient(ingredientId).upgradableId;
    return Record().GetUpgradableLevelInfo(upgradableId, PlayerLevelOf(upgradableId));
}

std::vector<UpgradableLevelInfo> RestaurantManager::GetUpgradableLevelInfoByType(
    Models::UpgradableType type) const {
    std::vector<UpgradableLevelInfo> infos;
    // Each match adds one info, in the record's order: for an upgradable at level 2 that is the
    // entry at index 2, not all entries up to it.
    for (const Models::Upgradable& upgradable : Record().upgradables)
        if (upgradable.upgradableType == type)
            infos.push_back(Models::ContentAt(upgradable.upgradeLevelInfos, PlayerLevelOf(upgradable.key),
                                              "upgrade level"));
    return infos;
}

std::vector<UpgradableLevelInfo> RestaurantManager::GetDecorationUpgradableLevelInfo() const {
    return GetUpgradableLevelInfoByType(Models::UpgradableType::Decoration);
}

std::int32_t RestaurantManager::GetChairSlotsUnlockedDecorationUpgradable() const {
    for (const Models::Upgradable& upgradable : Record().upgradables)
        if (upgradable.upgradableType == Models::UpgradableType::Decoration &&
            upgradable.decorationType == Models::DecorationType::Chair)
            return Models::ContentAt(upgradable.upgradeLevelInfos, PlayerLevelOf(upgradable.key),
                                     "upgrade level")
                .slotsUnlocked;
    return 3;
}

std::int32_t RestaurantManager::GetDecorationUnlockedLevel(Models::DecorationType decorationType) const {
    for (const Models::Upgradable& upgradable : Record().upgradables)
        if (upgradable.upgradableType == Models::UpgradableType::Decoration &&
            upgradable.decorationType == decorationType)
            return PlayerLevelOf(upgradable.key);
    // This is also the answer for a decoration still at level 0, so a caller cannot tell a missing
    // one apart.
    return 0;
}

std::string RestaurantManager::GetPlateImage(const Text& ingredientId) const {
    const Text upgradableId = Record().GetIngredient(ingredientId).upgradableId;
    // The plate list belongs to the restaurant, not the upgradable, yet is indexed by the
    // upgradable's level; it therefore needs an entry for each level the player can reach.
    return Models::ContentAt(Record().plateImage, PlayerLevelOf(upgradableId), "plate");
}

std::shared_ptr<Models::IngredientItem> RestaurantManager::GetIngredientItem(const Text& ingredientId) const {
    auto item = std::make_shared<Models::IngredientItem>();
    item->ingredientsModel = Record().GetIngredient(ingredientId);
    item->ingredientStatus = item->ingredientsModel.ingredientStatus;
    item->itemOverProcessed = false;
    item->processCount = 0;
    // Fetched through the tutorial-aware query, so an item made while a tutorial runs carries
    // processing times of 1.
    item->upgradableLevel = GetUpgradableInfoByCurrentLevel(item->ingredientsModel.upgradableId);
    return item;
}

Models::StationsModel RestaurantManager::GetStationsByType(const Text& type) const {
    return Record().GetStationByType(type);
}

Models::StationsModel RestaurantManager::GetStationsByIngredientAndStatus(const Text& ingredientId,
                                                                          const Text& status) const {
    return Record().GetStationsByIngredientAndStatus(ingredientId, status);
}

// Despite the nearly identical name, this uses a different record lookup from the method above.
Models::StationsModel RestaurantManager::GetStationByIngredientIdAndStatus(const Text& ingredientId,
                                                                           const Text& status) const {
    return Record().GetStationByIngredientIdAndStatus(ingredientId, status);
}

Models::StationsModel RestaurantManager::GetStationByProcessId(const Text& processId) const {
    return Record().GetStationByProcessId(processId);
}

Models::ProcessModel RestaurantManager::GetProcessByName(const Text& name) const {
    return Record().GetProcessByName(name);
}

std::optional<std::vector<Models::ProcessRequirementsModel>>
RestaurantManager::GetProcessRequirementsByResult(const Text& ingredientId, const Text& status) const {
    return Record().GetProcessRequirementsByResult(ingredientId, status);
}

// Level comes first and both count from 1, whereas GetNextLevel puts the season first and the
// cursor counts from 0: cursor season 0, level 2 is passed as level 3, season 1.
std::vector<RecipeProcess> RestaurantManager::AllowedProcess(std::int32_t level, std::int32_t season) const {
    return AllowedProcessFor(Record(), level, season);
}

std::vector<Models::RecipesModel> RestaurantManager::GetRecipes() const {
    return RecipeQueries::BookOrder(Record());
}

Models::RecipesModel RestaurantManager::CheckIfRecipeExist(const Text& ingredientId,
                                                           const Text& status) const {
    return Record().CheckIfRecipeExist(ingredientId, status);
}

Models::RecipesModel RestaurantManager::GetRecipeById(const Text& id) const {
    return Record().GetRecipeById(id);
}

// Takes its arguments in the same order and counting as AllowedProcess, so the cursor fields need
// 1 added here too.
Models::RecipesModel RestaurantManager::GetRecipeForTutorial(std::int32_t level, std::int32_t season) const {
    return RecipeQueries::ForTutorial(Record(), level, season);
}

// Passes the cursor on unchanged, counting from 0; the result follows whichever of FinishLoad and
// UpdateLevelInfo wrote it last.
Models::SeasonLevel RestaurantManager::GetCurrentSeasonLevel() const {
    return Record().GetSeasonLevel(currentSeason, currentLevel);
}

Models::SeasonModel RestaurantManager::GetSeasonModel(std::int32_t season) const {
    return Record().GetSeasonModel(season);
}

}  // namespace Brisolo::Managers
