/*
 * Runs the world map scene. Start locks the camera and waits for the loading scene to end, then
 * either hands the map to a returning player or plays the introduction, which leads through a
 * dialogue to the tutorial restaurant. LoadRestaurant keeps one pending load, made of an id and a
 * subscription that are set and cleared together; the id tells a waiting routine whether its load
 * still counts. Scene switches, music and the hub display go through MapHooks.
 */
#include "game/progression/map/MapManager.h"

#include "engine/core/Log.h"
#include "game/frame/SoundHook.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/map/MapHooks.h"
#include "game/progression/map/MapWidgets.h"

namespace Brisolo::Managers {

namespace {
constexpr const char* kSFXButtonIn = "kSFXButtonIn";
constexpr const char* kSFXButtonSettings = "kSFXButtonSettings";
constexpr const char* kSettingsView = "SettingsViewController";

}  // namespace

ENGINE_REGISTER_COMPONENT(MapManager) {
    type.Method("PlayRestaurant", &MapManager::PlayRestaurant);
    type.Method("OpenSettings", &MapManager::OpenSettings);
    type.Method("StartFirstConversation", &MapManager::StartFirstConversation);
    type.Method("PlayGameTutorial", &MapManager::PlayGameTutorial);
}

void MapManager::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("touchCamera", touchCamera);
    v.Field("panelHUD", panelHUD);
    v.Field("leftPanelHUD", leftPanelHUD);
    v.Field("rightPanelHUD", rightPanelHUD);
}

// A manager that is not the registered instance does nothing. Touch is locked at once, before the
// wait begins, so the map cannot be dragged during loading.
void MapManager::Start() {
    if (!IsTheInstance()) return;
    DisableTouch(true);
    StartRoutine(WaitForLoadingSceneEnd());
}

engine::Routine MapManager::WaitForLoadingSceneEnd() {
    co_await engine::While([] {
        const GameSceneManager* scenes = GameSceneManager::GetInstance();
        return scenes && scenes->IsLoadingScene();
    });
    const PlayerManager* player = PlayerManager::GetInstance();
    // A profile that is not loaded counts as an unfinished tutorial, so the introduction plays.
    const bool tutorialDone = player && player->IsProfileLoaded() && player->playerData->mapTutorialComplete;
    const MapHooks::Hooks& hooks = MapHooks::Get();
    if (tutorialDone) {
        DisableTouch(false);
        if (touchCamera) touchCamera->ResetPosition();
        if (hooks.goToLastRestaurant) hooks.goToLastRestaurant();
        co_return;
    }
    // First-run path: touch stays locked here, unlike in the branch above, while the camera moves
    // by itself.
    if (hooks.playMapMusic) hooks.playMapMusic();
    ToggleVisibility(false);
    if (touchCamera) touchCamera->TutorialMove(kTutorialSweep);
    // Started by name, so the string must match the one registered above.
    Invoke("StartFirstConversation", kFirstConversationDelay);
}

bool MapManager::IsScrolling() const {
    return touchCamera && touchCamera->isScrolling;
}

bool MapManager::IsTouchDisable() const {
    return touchCamera && touchCamera->TouchDisable();
}

void MapManager::DisableTouch(bool disable) {
    if (touchCamera) touchCamera->DisableTouch(disable);
}

void MapManager::OnEnableInGameFader(bool enable) {
    if (touchCamera) touchCamera->OnEnableInGameFader(enable);
}

void MapManager::PlayRestaurant() {
    if (const MapHooks::Hooks& hooks = MapHooks::Get(); hooks.enterCurrentRestaurant)
        hooks.enterCurrentRestaurant();
}

void MapManager::OpenSettings() {
    ViewManager* views = ViewManager::GetInstance();
    // With any view already open the press is dropped, before a sound is played.
    if (!views || views->HasAnyViewOpened()) return;
    SoundHook::Play(kSFXButtonIn);
    SoundHook::Play(kSFXButtonSettings);
    views->OpenViewController(ViewType(kSettingsView));
}

void MapManager::ShowHud(bool show) {
    UI::MapWidgets::Show(panelHUD, show);
    UI::MapWidgets::Show(leftPanelHUD, show);
    RightHud(show);
}

// Switches the left panel together with the right one; LeftPanel changes the left one alone.
void MapManager::RightHud(bool show) {
    UI::MapWidgets::Show(rightPanelHUD, show);
    UI::MapWidgets::Show(leftPanelHUD, show);
}

void MapManager::LeftPanel(bool show) {
    UI::MapWidgets::Show(leftPanelHUD, show);
}

void MapManager::ToggleVisibility(bool enabled) {
    if (const MapHooks::Hooks& hooks = MapHooks::Get(); hooks.toggleHud) hooks.toggleHud(enabled);
}

void MapManager::StartFirstConversation() {
    SoundHook::Play(kSFXButtonIn);
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController(ViewType(kDialogueView));
}

void MapManager::PlayGameTutorial() {
    LoadRestaurant(kTutorialRestaurant, [this](bool loaded) { OnLoadData(loaded); });
}

// The flag is not read. The tutorial is marked complete before the restaurant is entered, so the
// next visit to the map takes the returning player's path.
void MapManager::OnLoadData(bool /*loaded*/) {
    if (PlayerManager* player = PlayerManager::GetInstance(); player && player->IsProfileLoaded())
        player->SetMapTutorialComplete();
    PlayRestaurant();
}

void MapManager::LoadRestaurant(const std::string& restaurantId, std::function<void(bool)> onLoaded) {
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (!restaurants) {
        engine::Log::Error("No restaurant manager: \"{}\" cannot be entered from the map", restaurantId);
        return;
    }
    if (!pendingRestaurant_.empty() && pendingRestaurant_ != restaurantId)
        engine::Log::Info("The map's load of \"{}\" gives way to \"{}\"", pendingRestaurant_, restaurantId);
    // The id and the subscription are in place before the load is requested, so an event raised
    // inside LoadRestaurantData is still caught.
    pendingRestaurant_ = restaurantId;
    pendingLoad_ = RestaurantManager::onLoadRestaurantDataDelegate().Subscribe(
        [this, done = std::move(onLoaded)](bool loaded) {
            DropPendingLoad();
            if (done) done(loaded);
        });
    restaurants->LoadRestaurantData(restaurantId);
    // If the event already came during the call, the pending id is empty and no watcher is needed.
    if (HasPendingLoad()) StartRoutine(DropFailedLoad(restaurantId));
}

// Takes the id by value because the routine outlives the call that started it.
engine::Routine MapManager::DropFailedLoad(std::string restaurantId) {
    // A refused or failed load raises nothing; the manager is idle again without it.
    co_await engine::NextFrame();
    co_await engine::While([] {
        const RestaurantManager* restaurants = RestaurantManager::GetInstance();
        return restaurants && restaurants->IsLoading();
    });
    // The id is empty if the load succeeded and different if a newer one took over. For example, a
    // watcher for A that wakes while B is pending leaves B alone.
    if (pendingRestaurant_ != restaurantId) co_return;
    engine::Log::Error("Restaurant \"{}\" did not load; the map stays", restaurantId);
    DropPendingLoad();
}

// An empty id is what HasPendingLoad reads as "none", so both members are reset together.
void MapManager::DropPendingLoad() {
    pendingRestaurant_.clear();
    pendingLoad_ = {};
}

}  // namespace Brisolo::Managers
