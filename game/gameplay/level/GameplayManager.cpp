#include "game/gameplay/level/GameplayManager.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(GameplayManager) {
    type.Method("StartGame", &GameplayManager::StartGame);
}

void GameplayManager::OnInitialize() {
    Managers::AudioManager::InstallLevelRunning([] {
        const GameplayManager* level = GetInstance();
        return level && level->isGameInited;
    });
}

void GameplayManager::StartGame() {
    engine::Log::Info("GameplayManager.StartGame: the kitchen is not built yet");
}

void GameplayManager::ForceBehaviousUpdate() {
    if (onBehaviousUpdate.HasListeners()) onBehaviousUpdate.Raise();
}

}  // namespace Brisolo::Gameplay
