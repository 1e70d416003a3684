#pragma once
// The game's flow between the launch scene, the world map and the restaurants. It turns the requests
// of screens and gameplay into scene switches with the right loading-time work, sets a restaurant or
// the map up once its scene has loaded, opens the screens that wait for the next map load, offers a
// restaurant that has become unlockable, and builds the record of a finished level.
//
// It lives in the gameplay base scene, which stays loaded through every switch. Scenes are named by
// their asset keys; the scene switcher reports loaded scenes by GUID.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/flow/TransitionParameters.h"
#include "game/frame/SingletonInstance.h"
#include "game/frame/config/BrisoloConfiguration.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/records/LevelSaveData.h"

namespace Brisolo {

class GameManager : public SingletonInstance<GameManager> {
    ENGINE_COMPONENT(GameManager, engine::Component)
public:
    static constexpr float kDelayAfterRestaurantLoad = 1.0f;
    static constexpr float kDelayToOpenViewsAfterMapLoad = 2.0f;
    static constexpr float kLastRestaurantMoveTime = 0.5f;
    static constexpr const char* kUnlockRestaurantView = "UnlockRestaurantViewController";
    static constexpr const char* kRecipeBookView = "RecipeBookViewController";

    // Screens to open after the next map load; no type twice.
    std::vector<ViewType> viewsToOpenAfterLoad;
    // The current restaurant's scene key, refreshed on every scene load and by the restaurant-scene load.
    std::string restaurantSceneReference;
    // The map camera's place at the building tapped last (written by the map).
    float lastRestaurantPosition = 0;

    // The run, as a copy.
    Brisolo::TransitionParameters TransitionParameters() const { return levelParameters; }

    // The configuration asset.
    static const BrisoloConfiguration& Configuration();
    // The configured restaurant with that id; an all-empty entry when none has it.
    static RestaurantMap GetRestaurantData(const std::string& restaurantId);
    static std::optional<std::string> GetRestaurantLocaleKey(const std::string& id);
    // Empty when the configuration names no map scene.
    static std::string GetGameMapSceneAssetGUID();
    static std::string GetLoadingSceneReference();

    // ---- switches
    // From the launch scene into the current restaurant, or onto the map.
    void InitOnGamePlayScene();
    void InitOnMapScene();
    // From the map into the gameplay base, with the restaurant's sounds and scene loaded meanwhile.
    void SwitchToGamePlayScene();
    // From the map straight into the current restaurant's scene.
    void BackToGamePlayScene();
    // From the current restaurant onto the map.
    void SwitchToMapScene();
    // Moves the map camera to where the last building tap left it.
    void GoToLastRestaurant();

    void AddViewToOpenAfterLoad(const ViewType& type);

    // The record of the level that just ended; not stored here.
    Managers::LevelSaveData GetLevelData(float xp, float coins, int stars, int clientServed,
                                         bool servedAllClients, int totalClients, int customerHappy,
                                         bool burnedFood, bool throwAwayFood, bool badHumor);

    // Called by name one second after a restaurant scene has loaded.
    void DelayToOpenUpgradableScreen();
    // Called by name one second after a restaurant's very first scene load: its first level starts.
    void StartTutorial();

    // The set-up after a scene has loaded (the switcher's loaded event).
    void OnSceneLoad(const std::string& guid);
    // Offers the first restaurant that can be unlocked and answers it; none when nothing is offered.
    std::optional<RestaurantMap> CheckRestaurantsToUnlock();

protected:
    void OnInitialize() override;

private:
    // Queues the loading-time actions, sets the sound-group label unless `toMap`, and switches.
    void Switch(const std::string& from, const std::string& to, bool launch, bool toMap);
    void QueueRestaurantSceneLoad();
    void QueueMapSceneLoad();
    void QueueRestaurantSoundGroupLoad();

    void LoadRestaurantScene();
    void LoadRestaurantSceneOrMap();
    engine::Routine LoadRestaurantSceneWhenContentArrives();
    engine::Routine LoadRestaurantSoundGroup();
    engine::Routine OpenViewsAfterLoad();

    void SetUpRestaurant();
    void SetUpMap();
    void TakeCurrentRestaurantId();
    std::string CurrentRestaurantScene() const;

    Brisolo::TransitionParameters levelParameters;
};

}  // namespace Brisolo
