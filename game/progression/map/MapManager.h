#pragma once
// The world map scene's manager: it holds the map camera and the map's widget groups, runs the
// first-run introduction (the camera sweeps across the map, a dialogue plays, CoffeeShop is entered)
// and, for a returning player, frees the camera once the switch into the map has ended. It also owns
// the one restaurant load the map may have pending: a newer load replaces it, a failed one is dropped,
// so the map never switches scenes twice.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "game/frame/SingletonInstance.h"
#include "game/progression/map/TouchCamera.h"

namespace Brisolo::Managers {

class MapManager : public SingletonInstance<MapManager> {
    ENGINE_COMPONENT(MapManager, engine::Component)
public:
    static constexpr const char* kTutorialRestaurant = "CoffeeShop";
    static constexpr const char* kDialogueView = "BasicDialogueViewController";
    static constexpr float kTutorialSweep = 2.0f;
    static constexpr float kFirstConversationDelay = 2.3f;

    engine::Ref<Utils::TouchCamera> touchCamera;
    engine::Ref<engine::SceneObject> panelHUD;
    engine::Ref<engine::SceneObject> leftPanelHUD;
    engine::Ref<engine::SceneObject> rightPanelHUD;

    Utils::TouchCamera* TouchCamera() const { return touchCamera.Get(); }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    bool IsScrolling() const;
    bool IsTouchDisable() const;
    void DisableTouch(bool disable);
    void OnEnableInGameFader(bool enable);
    void PlayRestaurant();
    void OpenSettings();
    void ShowHud(bool show);
    void RightHud(bool show);
    void LeftPanel(bool show);
    void ToggleVisibility(bool enabled);
    void StartFirstConversation();
    void PlayGameTutorial();
    void OnLoadData(bool loaded);

    // Loads the restaurant and, once its content has arrived, runs `onLoaded` with the event's flag.
    // Replaces a load still pending; a load that fails is dropped with a logged error.
    void LoadRestaurant(const std::string& restaurantId, std::function<void(bool)> onLoaded);
    bool HasPendingLoad() const { return !pendingRestaurant_.empty(); }
    const std::string& PendingRestaurant() const { return pendingRestaurant_; }

private:
    engine::Routine WaitForLoadingSceneEnd();
    engine::Routine DropFailedLoad(std::string restaurantId);
    void DropPendingLoad();

    std::string pendingRestaurant_;
    engine::Subscription pendingLoad_;
};

}  // namespace Brisolo::Managers
