#pragma once
// The evolution presentation: it zooms in and out instead of sliding, takes (and clears, saved) the
// current restaurant's completed upgrades as it opens, and one frame after it closes has the hub
// update its prestige bar: at once in the lobby, else when the upgrade shop next closes.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/records/UpgradeInProgresData.h"

namespace Brisolo::UI {

class UpgradeEvolutionView;

class UpgradeEvolutionViewController : public ViewController {
    ENGINE_COMPONENT(UpgradeEvolutionViewController, ViewController)
public:
    engine::Vec2 initialScale{1, 1};
    engine::Ref<UpgradeEvolutionView> view;

    void OnAwake() override;
    void OnStart() override;
    void OnOpen() override;
    void OpenView() override;
    void CloseView(bool animated = true, std::function<void()> callback = {},
                   bool closewithDelay = false) override;

    static std::vector<Managers::UpgradeInProgresData> GetUpgradesCompleted();

protected:
    void StartArrivalCheck() override;

private:
    engine::Routine ArrivalRoutine();
};

}  // namespace Brisolo::UI
