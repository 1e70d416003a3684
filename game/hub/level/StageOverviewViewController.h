#pragma once
// The end-of-level screen: opened by the level manager with the finished level's record. A win is
// collected (record, star, energy, coins 1.1 s later, the star's flight) on the way to the lobby or
// to the next level's start screen; a loss offers a continue for gems and a replay for energy.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/records/LevelSaveData.h"

namespace Brisolo::UI {

class StageOverviewView;

class StageOverviewViewController : public ViewController {
    ENGINE_COMPONENT(StageOverviewViewController, ViewController)
public:
    static constexpr float kCoinsDelay = 1.1f;
    static constexpr const char* kPlayLevelViewController = "PlayLevelViewController";
    static constexpr const char* kLevelSelectorViewController = "LevelSelectorViewController";

    engine::Ref<StageOverviewView> stageOverviewView;
    std::optional<Managers::LevelSaveData> levelData;
    // The star that flies to the wallet and back, the panel's star it stands for, and the flight's ends.
    engine::Ref<engine::SceneObject> Star;
    engine::Ref<engine::SceneObject> PopUpStar;
    engine::Ref<engine::SceneObject> TargetDestination;
    engine::Ref<engine::SceneObject> initialPos;
    float animSpeed = 0.5f;  // seconds of each flight
    // The last replay went through the energy offer.
    bool isBuyLifePopUp = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;

    // Collects a win and goes back to the lobby.
    void Sucess();
    // Collects a win and opens the next level's start screen (the level selector after the last).
    void SucessAndOpenNextLevel();
    // Continues a lost level for gems; short of them, the gem offer opens first.
    void TryAgain();
    void OpenReplayPanel();
    // Replays for energy; short of it, the energy offer opens, and only a grant that makes the energy
    // check pass replays.
    void Replay();
    void BackToMenu(int ignoreMusic);

private:
    void SetData();
    void StarAnimation();
    void ReplayGame();
    void CloseSelf();
};

}  // namespace Brisolo::UI
