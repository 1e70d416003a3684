#pragma once
// The launch scene's hand-over: once the gameplay base scene has loaded it loads the hub overlay,
// and a second after the overlay has loaded it asks the game manager for the first switch.
#include <string>

#include "engine/core/Component.h"

namespace Brisolo {

class SceneSwitcherOnLoadScene : public engine::Component {
    ENGINE_COMPONENT(SceneSwitcherOnLoadScene, engine::Component)
public:
    static constexpr float kHandOverDelay = 1;

    std::string switchAfterSceneLoad;  // the gameplay base scene
    std::string uiOverlayScene;        // the hub overlay scene
    bool isLaunchScene = true;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    // The first switch: into the current restaurant for a player with stars or a finished map
    // tutorial, onto the world map for a new player.
    void InitGame();

private:
    void OnSceneLoaded(const std::string& guid);
};

}  // namespace Brisolo
