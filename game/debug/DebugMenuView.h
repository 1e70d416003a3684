#pragma once
// The developer cheat menu. It is built only into development builds (the debug-tools library), where
// it stays alive instead of removing itself, so a developer or a script can open it by name.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::Debug {

class DebugMenuView : public ViewController {
    ENGINE_COMPONENT(DebugMenuView, ViewController)
public:
    static constexpr int kMoney = 10000;
    static constexpr int kEnergy = 50;
    static constexpr int kInfiniteLifeMinutes = 10;

    bool logOpenned = false;
    engine::Ref<engine::SceneObject> logPanel;        // optional: the on-screen log overlay
    engine::Ref<engine::SceneObject> openViewsPanel;  // the panel of screen openers

    void VisitFields(engine::FieldVisitor& visitor) override;

    void Open();
    void Close();
    void OpenLog();
    void AddMoney();
    void AddMaterials();
    void LevelUP();
    void WinAllDailyMissions();
    void RestartMissions();
    void ToggleBonusPopup();
    void OpenDailyReward();
    void WinGame();
    void LoseGame();
    void SpeedUpEnergyTimer();
    void ToggleADs();
    void AddInfinityLife();
    void ZoomIn();
    void ZoomOut();
    void OpenViewsOpenerPanel();
    void CLoseViewsOpenerPanel();
    void HideTools() {}
};

}  // namespace Brisolo::Debug
