/*
 * Chains the launch steps through the scene-loaded event. The gameplay base's arrival requests the
 * overlay, the overlay's arrival schedules InitGame, and InitGame picks the first destination from
 * the saved player data. Scenes are recognised by GUID, and other scenes are ignored.
 */
#include "game/flow/startup/SceneSwitcherOnLoadScene.h"

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(SceneSwitcherOnLoadScene) {
    type.Method("InitGame", &SceneSwitcherOnLoadScene::InitGame);
}

void SceneSwitcherOnLoadScene::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("switchAfterSceneLoad", switchAfterSceneLoad);
    visitor.Field("uiOverlayScene", uiOverlayScene);
    visitor.Field("isLaunchScene", isLaunchScene);
}

void SceneSwitcherOnLoadScene::Awake() {
    GameSceneManager::OnSceneLoaded().Subscribe(*this,
                                                [this](const std::string& guid) { OnSceneLoaded(guid); });
}

void SceneSwitcherOnLoadScene::OnSceneLoaded(const std::string& guid) {
    if (guid == GameSceneManager::GuidOf(switchAfterSceneLoad)) {
        GameSceneManager::GetInstance()->LoadSceneAsync(uiOverlayScene, engine::LoadSceneMode::Additive);
    } else if (guid == GameSceneManager::GuidOf(uiOverlayScene)) {
        // The delayed call finds its method by text, so this name must match the one registered at
        // the top of the file.
        Invoke("InitGame", kHandOverDelay);
    }
}

void SceneSwitcherOnLoadScene::InitGame() {
    auto* game = GameManager::GetInstance();
    if (!game) {
        engine::Log::Error("The launch cannot hand over: no game manager in the loaded scenes");
        return;
    }
    const auto* player = Managers::PlayerManager::GetInstance();
    // Stays null when there is no player manager or it holds no data yet; both cases count as a
    // new player and lead to the map.
    const auto* data = player && player->playerData ? &*player->playerData : nullptr;
    // Either condition is enough: a player with 0 stars who has finished the map tutorial still
    // goes to the restaurant.
    if (data && (data->playerStars >= 1 || data->mapTutorialComplete))
        game->InitOnGamePlayScene();
    else
        game->InitOnMapScene();
}

}  // namespace Brisolo
