#pragma once
// The restaurant overview screen, opened with a restaurant id: it loads that restaurant (at once when
// it is current) and fills in its name and percents whenever its content arrives. Play leads to the
// level selector; close brings up the daily bonus.
#include <string>

#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/map/PreGameView.h"

namespace Brisolo::UI {

class PreGameViewController : public ViewController {
    ENGINE_COMPONENT(PreGameViewController, ViewController)
public:
    static constexpr const char* kLevelSelectorView = "LevelSelectorViewController";

    std::string restaurantId;
    engine::Ref<PreGameView> view;

    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;
    void OnStartOpenAnimation() override;
    void OnLoadData(bool loaded);
    void OpenLevelSelector();
    void GetPercentages();

private:
    PreGameView* View();

    bool filledThisOpening_ = false;
};

}  // namespace Brisolo::UI
