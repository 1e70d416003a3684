#pragma once
// The level manager of a restaurant scene. The kitchen gameplay fills in the levels themselves; the
// frame and progression need only these members.
#include "engine/core/Event.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo::Gameplay {

class GameplayManager : public SingletonInstance<GameplayManager> {
    ENGINE_COMPONENT(GameplayManager, engine::Component)
public:
    // Set while a level's play runs; the music switch reads it.
    bool isGameInited = false;
    // The level-reset event: stations, the cook and decorations re-read their upgrade levels.
    engine::Event<> onBehaviousUpdate;

    void StartGame();
    void ForceBehaviousUpdate();

protected:
    // Tells the audio manager, through its hook, whether a level's play runs.
    void OnInitialize() override;
};

}  // namespace Brisolo::Gameplay
