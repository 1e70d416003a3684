/*
 * Turns requests to change place into scene switches and reacts when the scenes arrive. A request
 * queues its loading-time actions on the scene manager and then calls Switch; the actions load the
 * restaurant or map scene additively. OnSceneLoad compares the reported GUID with the restaurant's
 * and the map's and runs the matching set-up. levelParameters carries the restaurant id and the
 * last level's figures through all of this, and GetLevelData fills those figures and judges
 * whether the level was won.
 */
#include "game/flow/GameManager.h"
#include "game/flow/MapHookInstall.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "game/audio/AudioManager.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/level/LevelHooks.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/hud/HubNavigation.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantIds.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/StationRefresh.h"
#include "game/progression/map/MapEntries.h"
#include "game/progression/map/MapManager.h"

namespace Brisolo {
namespace {

using Managers::PlayerManager;
using Managers::RestaurantManager;

// The scene manager must already exist: the pointer is dereferenced without a test, unlike the
// other singletons used here.
GameSceneManager& Switcher() {
    return *GameSceneManager::GetInstance();
}

// Whole numbers of a level's figures; out-of-range and NaN inputs give the nearest whole number that
// fits (NaN gives 0) instead of undefined behaviour.
std::int32_t ToInt(double value) {
    if (std::isnan(value)) return 0;
    // A double holds both 32-bit limits exactly, so after the clamp the cast cannot overflow.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// Floors rather than truncates, so 12.9 gives 12 and -0.5 gives -1.
std::int32_t RoundDown(float value) {
    return ToInt(std::floor(static_cast<double>(value)));
}

void ToggleHud(bool enabled) {
    if (UI::HUDView* hud = UI::HUDView::GetInstance()) hud->ToggleVisibility(enabled);
}

void RefreshPrestigeBar() {
    if (UI::HUDView* hud = UI::HUDView::GetInstance()) hud->InitPrestigeUI();
}

// The goals of the level the player sees as `levelNumber`; null when it sets none.
const Models::LevelObjectives* ObjectivesOf(const Models::RestaurantData& content, std::int32_t levelNumber) {
    // Entries can be null and are skipped. The first one with the displayed number wins.
    for (const auto& objectives : content.levelObjectives)
        if (objectives && objectives->level == levelNumber) return objectives.get();
    return nullptr;
}

// A flag or count matters only when the level sets that goal. For example, with greateService on
// and a required count of 4, 3 happy customers fail and 4 pass; with it off, the count is ignored.
bool GoalsHold(const Models::LevelObjectives& goals, int customerHappy, bool burnedFood, bool throwAwayFood,
               bool badHumor) {
    if (throwAwayFood && goals.noTrash) return false;
    if (burnedFood && goals.noBurnedFood) return false;
    if (badHumor && goals.noBadHumor) return false;
    return !goals.greateService || customerHappy >= goals.greatServideClientsWithMaxHumorCount;
}

}  // namespace

// SetUpRestaurant schedules the first two by these strings through Invoke, so renaming one means
// changing both places.
ENGINE_REGISTER_COMPONENT(GameManager) {
    type.Method("DelayToOpenUpgradableScreen", &GameManager::DelayToOpenUpgradableScreen);
    type.Method("StartTutorial", &GameManager::StartTutorial);
    type.Method("InitOnGamePlayScene", &GameManager::InitOnGamePlayScene);
    type.Method("InitOnMapScene", &GameManager::InitOnMapScene);
    type.Method("SwitchToGamePlayScene", &GameManager::SwitchToGamePlayScene);
    type.Method("BackToGamePlayScene", &GameManager::BackToGamePlayScene);
    type.Method("SwitchToMapScene", &GameManager::SwitchToMapScene);
}

// ---- configuration

const BrisoloConfiguration& GameManager::Configuration() {
    return GameConfiguration::Get();
}

RestaurantMap GameManager::GetRestaurantData(const std::string& restaurantId) {
    return Managers::RestaurantMapEntry(restaurantId);
}

std::optional<std::string> GameManager::GetRestaurantLocaleKey(const std::string& id) {
    for (const RestaurantMap& entry : Configuration().restaurants)
        if (entry.restaurantId == id) return entry.restaurantNamelocalekey;
    return std::nullopt;
}

std::string GameManager::GetGameMapSceneAssetGUID() {
    return GameSceneManager::GuidOf(Configuration().MapScene);
}

std::string GameManager::GetLoadingSceneReference() {
    return Configuration().LoadingScene;
}

// ---- lifecycle

void GameManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    // A duplicate instance stops here, before it can subscribe to scene loads or install a second
    // set of hooks.
    if (!IsTheInstance()) return;
    levelParameters = {};
    viewsToOpenAfterLoad.clear();
    // Subscribed at the wake rather than the start: a scene may finish loading in between.
    GameSceneManager::OnSceneLoaded().Subscribe(*this,
                                                [this](const std::string& guid) { OnSceneLoad(guid); });
    // Each asks for the live flow when the level ends, as the level may outlive this one.
    Gameplay::LevelHooks::InstallFlow({
        .recordLevel =
            [](const Gameplay::LevelHooks::LevelFigures& figures) -> std::optional<Managers::LevelSaveData> {
            GameManager* game = GetInstance();
            if (!game) return std::nullopt;
            return game->GetLevelData(figures.xp, figures.coins, figures.stars, figures.clientServed,
                                      figures.servedAllClients, figures.totalClients, figures.customerHappy,
                                      figures.burnedFood, figures.throwAwayFood, figures.badHumor);
        },
        .isHardMode =
            [] {
                const GameManager* game = GetInstance();
                return game && game->TransitionParameters().isHardMode;
            },
    });
    Managers::StationRefresh::Install([] {
        if (auto* level = Gameplay::GameplayManager::GetInstance()) level->ForceBehaviousUpdate();
    });
    InstallMapHooks();
    UI::HubNavigation::Install({
        .toMap =
            [] {
                if (GameManager* game = GetInstance()) game->SwitchToMapScene();
            },
        .backToRestaurant =
            [] {
                if (GameManager* game = GetInstance()) game->BackToGamePlayScene();
            },
    });
}

// ---- switches

void GameManager::TakeCurrentRestaurantId() {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    levelParameters.currentRestaurantId = restaurants ? restaurants->CurrentRestaurantId() : std::string{};
}

// An empty result stands for "no scene available", whether the manager or its asset reference is
// missing. Callers test for it before loading anything.
std::string GameManager::CurrentRestaurantScene() const {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    return restaurants ? restaurants->GetRestaurantAssetRefence().value_or("") : std::string{};
}

// Callers queue their loading-time actions before calling this. The sound label comes from the id
// already in levelParameters, so that id has to be set first; a switch to the map leaves the label
// as it was.
void GameManager::Switch(const std::string& from, const std::string& to, bool launch, bool toMap) {
    if (!toMap) {
        if (auto* audio = Managers::AudioManager::GetInstance())
            audio->SetCurrentAudioReferencesLabel(levelParameters.currentRestaurantId);
    }
    Switcher().SwitchScenes(from, to, launch);
}

void GameManager::InitOnGamePlayScene() {
    TakeCurrentRestaurantId();
    engine::Log::Info("Initing game...");
    engine::Log::Info("{}", "Current Restaurant: " + levelParameters.currentRestaurantId + " ");
    // The switch itself only goes to the gameplay base scene. The restaurant comes from this
    // queued action, which therefore has to be in the list before the switch starts.
    QueueRestaurantSceneLoad();
    Switch(Configuration().LaunchScene, Configuration().GameplayScene, true, false);
}

void GameManager::InitOnMapScene() {
    TakeCurrentRestaurantId();
    engine::Log::Info("Initing game on Map...");
    QueueMapSceneLoad();
    // toMap is false although the player ends up on the map: the switch targets the gameplay base,
    // and the queued action loads the map on top of it. The sound label is therefore set here too.
    Switch(Configuration().LaunchScene, Configuration().GameplayScene, true, false);
}

void GameManager::SwitchToGamePlayScene() {
    QueueRestaurantSoundGroupLoad();
    QueueRestaurantSceneLoad();
    Switch(Configuration().MapScene, Configuration().GameplayScene, false, false);
}

void GameManager::BackToGamePlayScene() {
    TakeCurrentRestaurantId();
    engine::Log::Info("Initing game...");
    engine::Log::Info("{}", "Current Restaurant: " + levelParameters.currentRestaurantId + " ");
    // This path queues nothing and switches straight to the restaurant's scene, so the key must be
    // known now, not during loading.
    const std::string restaurantScene = CurrentRestaurantScene();
    if (restaurantScene.empty()) {
        // Switching now would unload the map and leave nothing in its place.
        engine::Log::Error("No scene for restaurant \"{}\" (its content is not loaded); staying on the map",
                           levelParameters.currentRestaurantId);
        return;
    }
    Switch(Configuration().MapScene, restaurantScene, false, false);
}

void GameManager::SwitchToMapScene() {
    // Whatever time scale the level was running at, the map starts at normal speed.
    engine::Time::SetTimeScale(1);
    if (AtlasSpriteLoader* sprites = AtlasSpriteLoader::GetInstance()) sprites->UnloadAllAssets();
    std::string restaurantScene = CurrentRestaurantScene();
    // The current key can be empty when the content is not available. The key remembered from the
    // last load then names the scene to leave.
    if (restaurantScene.empty()) restaurantScene = restaurantSceneReference;
    Switch(restaurantScene, Configuration().MapScene, false, true);
}

void GameManager::GoToLastRestaurant() {
    Managers::MapManager* map = Managers::MapManager::GetInstance();
    if (Utils::TouchCamera* camera = map ? map->TouchCamera() : nullptr)
        camera->GoToPosition(kLastRestaurantMoveTime, lastRestaurantPosition, [] {});
}

void GameManager::AddViewToOpenAfterLoad(const ViewType& type) {
    // Types are compared by name. A repeated request keeps the place of the first one, and the
    // screens open in that order.
    const bool listed = std::any_of(viewsToOpenAfterLoad.begin(), viewsToOpenAfterLoad.end(),
                                    [&](const ViewType& known) { return known.Name() == type.Name(); });
    if (!listed) viewsToOpenAfterLoad.push_back(type);
}

// ---- loading-time actions

void GameManager::QueueRestaurantSceneLoad() {
    // The action runs later, during loading, so it holds a Ref and tests it instead of capturing a
    // bare this that might be gone by then.
    engine::Ref<GameManager> self(this);
    GameSceneManager::actionsToExecuteOnLoading().push_back([self] {
        if (GameManager* manager = self.Get()) manager->LoadRestaurantScene();
    });
}

void GameManager::QueueMapSceneLoad() {
    GameSceneManager::actionsToExecuteOnLoading().push_back(
        [] { Switcher().LoadSceneAsync(Configuration().MapScene, engine::LoadSceneMode::Additive); });
}

void GameManager::QueueRestaurantSoundGroupLoad() {
    engine::Ref<GameManager> self(this);
    GameSceneManager::actionsToExecuteOnLoading().push_back([self] {
        // Both branches end in UnHoldLoadingScreen: the routine calls it once the sounds are in,
        // and the other branch calls it directly when the manager is gone. A new path here must
        // release the loading screen as well.
        if (GameManager* manager = self.Get())
            manager->StartRoutine(manager->LoadRestaurantSoundGroup());
        else
            Switcher().UnHoldLoadingScreen();
    });
}

engine::Routine GameManager::LoadRestaurantSoundGroup() {
    // Without an audio manager there is nothing to wait for, and the loading screen is released at
    // once.
    if (auto* audio = Managers::AudioManager::GetInstance()) co_await audio->LoadAudioReferences();
    Switcher().UnHoldLoadingScreen();
}

void GameManager::LoadRestaurantScene() {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    // While the content is still loading, an empty scene key proves nothing, so the choice between
    // restaurant and map is put off until loading ends.
    if (restaurants && restaurants->IsLoading()) {
        StartRoutine(LoadRestaurantSceneWhenContentArrives());
        return;
    }
    LoadRestaurantSceneOrMap();
}

engine::Routine GameManager::LoadRestaurantSceneWhenContentArrives() {
    // At launch the content the restaurant manager started loading may still be on its way.
    co_await engine::Until([] {
        const RestaurantManager* restaurants = RestaurantManager::GetInstance();
        // A vanished manager also ends the wait, so the routine cannot hang on it. The scene key
        // is then empty and the map gets loaded.
        return !restaurants || !restaurants->IsLoading();
    });
    LoadRestaurantSceneOrMap();
}

void GameManager::LoadRestaurantSceneOrMap() {
    // The key is stored as well as used, because SwitchToMapScene falls back on it when the
    // current key is empty.
    restaurantSceneReference = CurrentRestaurantScene();
    if (!restaurantSceneReference.empty()) {
        Switcher().LoadSceneAsync(restaurantSceneReference, engine::LoadSceneMode::Additive);
        return;
    }
    // Loaded within this switch, not by a second one: the player is never left without a scene.
    engine::Log::Error("The current restaurant's content is not loaded; the map is loaded in its place");
    Switcher().LoadSceneAsync(Configuration().MapScene, engine::LoadSceneMode::Additive);
}

// ---- after a scene has loaded

void GameManager::OnSceneLoad(const std::string& guid) {
    // Runs for every reported scene; one that is neither the restaurant nor the map, such as the
    // gameplay base, only refreshes the key.
    restaurantSceneReference = CurrentRestaurantScene();
    if (!restaurantSceneReference.empty() && guid == GameSceneManager::GuidOf(restaurantSceneReference))
        SetUpRestaurant();
    const std::string mapGuid = GetGameMapSceneAssetGUID();
    // An empty GUID means that no map scene is configured, so it must not count as a match.
    if (!mapGuid.empty() && guid == mapGuid) SetUpMap();
}

void GameManager::SetUpRestaurant() {
    levelParameters.coins = 0;
    levelParameters.xp = 0;
    levelParameters.stars = 0;
    // Upgrades that fell due while the game was closed or the player was away finish first, so the
    // stations of this visit read their new levels.
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (PlayerManager* player = PlayerManager::GetInstance(); player && restaurants)
        player->CheckAndUpdateUpgradeInProgress(restaurants->CurrentRestaurantId(), false);
    engine::Log::Info("Tutorial check.");
    if (ViewManager* views = ViewManager::GetInstance()) {
        if (ViewController* book = views->GetViewController(ViewType(kRecipeBookView)))
            book->CallMethod("CreateRecipeBook");
    }
    const Managers::RestaurantSaveData* saved = restaurants ? restaurants->UpdateLevelInfo() : nullptr;
    // Without a profile there is no first visit to recognise; the restaurant opens on its lobby.
    const bool firstVisit =
        saved && saved->currentSeason == 0 && saved->currentLevel == 0 && !saved->playFirstTutorial;
    // Season 0, level 0 and an unplayed tutorial together mark a first visit. Such a visit returns
    // early: the HUD is not switched on and the tutorial is scheduled in place of the upgrade
    // check. A save at season 0, level 1 takes the normal path below.
    if (firstVisit) {
        Invoke("StartTutorial", kDelayAfterRestaurantLoad);
        RefreshPrestigeBar();
        return;
    }
    ToggleHud(true);
    RefreshPrestigeBar();
    Invoke("DelayToOpenUpgradableScreen", kDelayAfterRestaurantLoad);
}

void GameManager::SetUpMap() {
    RefreshPrestigeBar();
    // The routine waits two seconds before it opens anything, so the rest of this set-up does not
    // depend on the queued screens.
    StartRoutine(OpenViewsAfterLoad());
    const PlayerManager* player = PlayerManager::GetInstance();
    // With no loaded profile or with 0 stars the HUD is left as it is, not hidden; from 1 star on
    // it is shown.
    if (player && player->IsProfileLoaded() && player->playerData->playerStars >= 1) ToggleHud(true);
    Switcher().UnHoldLoadingScreen();
    CheckRestaurantsToUnlock();
}

engine::Routine GameManager::OpenViewsAfterLoad() {
    co_await engine::Seconds(kDelayToOpenViewsAfterMapLoad);
    // The list is taken after the wait, so requests made during those two seconds are still
    // served. Emptying it before the loop means that a screen which queues another one while
    // opening adds it for the next map load and does not disturb the iteration.
    std::vector<ViewType> types = std::move(viewsToOpenAfterLoad);
    viewsToOpenAfterLoad.clear();
    ViewManager* views = ViewManager::GetInstance();
    if (!views) co_return;
    for (const ViewType& type : types) views->OpenViewController(type);
}

void GameManager::DelayToOpenUpgradableScreen() {
    if (UI::HUDView* hud = UI::HUDView::GetInstance()) hud->CheckUpgradePopupToOpen();
}

void GameManager::StartTutorial() {
    ToggleHud(false);
    if (Gameplay::GameplayManager* level = Gameplay::GameplayManager::GetInstance()) level->StartGame();
}

// Walks the restaurants in configuration order and stops at the first that is ready and still
// locked, so one call offers at most one.
std::optional<RestaurantMap> GameManager::CheckRestaurantsToUnlock() {
    PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return std::nullopt;
    for (const RestaurantMap& entry : Configuration().restaurants) {
        // Asking the profile for a prerequisite it cannot have would put an empty record in the save.
        if (!Managers::RestaurantIds::IsKnown(entry.restaurantToUnlock)) {
            engine::Log::Warning("Restaurant \"{}\" names no configured restaurant to unlock it (\"{}\")",
                                 entry.restaurantId, entry.restaurantToUnlock);
            continue;
        }
        const Managers::RestaurantSaveData* prerequisite =
            player->GetRestaurantSaveData(entry.restaurantToUnlock);
        if (!prerequisite) continue;
        // A prerequisite without a level list counts as having 0 recorded levels.
        const std::size_t recorded = prerequisite->levelSaveDatas ? prerequisite->levelSaveDatas->size() : 0;
        // Both conditions must hold. With prestigeToUnlock 3 and levelsPerSeason 10, a
        // prerequisite at prestige 3 with 9 recorded levels is not ready; the tenth record makes
        // it so.
        const bool ready = prerequisite->prestigeLevel >= entry.prestigeToUnlock &&
                           static_cast<std::int64_t>(recorded) >= entry.levelsPerSeason;
        if (!ready || player->IsRestaurantUnlocked(entry.restaurantId)) continue;
        if (ViewManager* views = ViewManager::GetInstance())
            views->OpenViewController(ViewType(kUnlockRestaurantView), std::any(entry));
        // The entry is returned even when there is no view manager to show the offer.
        return entry;
    }
    return std::nullopt;
}

// ---- the level record

Managers::LevelSaveData GameManager::GetLevelData(float xp, float coins, int stars, int clientServed,
                                                  bool servedAllClients, int totalClients, int customerHappy,
                                                  bool burnedFood, bool throwAwayFood, bool badHumor) {
    // The figures also go into levelParameters, where TransitionParameters() exposes them after
    // the level. XP is rounded while coins are floored, so 99.9 coins are recorded as 99.
    levelParameters.xp = ToInt(engine::RoundHalfToEven(xp));
    levelParameters.coins = RoundDown(coins);
    levelParameters.stars = stars;
    levelParameters.custommerServerd = clientServed;

    Managers::LevelSaveData record;
    record.coins = levelParameters.coins;
    record.stars = stars;
    record.gotReward = false;
    // This field receives the number of happy customers, not a yes or no.
    record.greatService = customerHappy;
    record.clientServed = clientServed;
    record.totalClients = totalClients;
    record.servedAllClients = servedAllClients;
    record.throwAwayFood = throwAwayFood;
    record.burnedFood = burnedFood;
    record.hasClientBadHumor = badHumor;

    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    const std::shared_ptr<Models::RestaurantData> content =
        restaurants ? restaurants->CurrentRestaurantData() : nullptr;
    // The caller still gets the level's figures, but season, level and completed keep their
    // default values.
    if (!content) {
        engine::Log::Error("A level record was built with no restaurant content loaded; it is not a win");
        return record;
    }
    record.season = restaurants->CurrentSeason();
    record.level = restaurants->CurrentLevel();
    try {
        const Models::SeasonLevel level = content->GetSeasonLevel(record.season, record.level);
        const float firstTier = static_cast<float>(level.starTierNormalMode.firstTier);
        // Winning needs both the first star tier and as many served clients as the level has
        // orders. With a tier of 100 and 5 orders, 100 coins and 5 served pass, while 99.9 coins
        // or 4 served do not.
        record.completed =
            coins >= firstTier && clientServed >= static_cast<std::int64_t>(level.customerOrder.size());
        const Models::LevelObjectives* goals =
            ObjectivesOf(*content, Managers::DisplayLevelNumber(*content, record.season, record.level));
        // Goals can only take a win away, never grant one; a level without goals keeps the result
        // from above.
        if (goals)
            record.completed =
                record.completed && GoalsHold(*goals, customerHappy, burnedFood, throwAwayFood, badHumor);
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("A level record was built outside the content ({}); it is not a win",
                           error.what());
        // The exception may come after completed was already set, for instance from the goal
        // lookup, so it is cleared explicitly.
        record.completed = false;
    }
    return record;
}

}  // namespace Brisolo
