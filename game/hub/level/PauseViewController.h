#pragma once
// The pause screen's controller: the level stands still (time scale 0) once the screen has finished
// opening, and runs again whenever it closes.
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class PauseView;

class PauseViewController : public ViewController {
    ENGINE_COMPONENT(PauseViewController, ViewController)
public:
    engine::Ref<PauseView> view;

    void OnStart() override;
    void OnOpen() override;
    void OnAnimationEnd() override;
    void OnClose() override;
};

}  // namespace Brisolo::UI
