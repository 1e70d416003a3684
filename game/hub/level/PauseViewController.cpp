#include "game/hub/level/PauseViewController.h"

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "game/hub/level/PauseView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PauseViewController) {}

void PauseViewController::OnStart() {
    view.Reset(GetSceneObject()->GetComponent<PauseView>());
}

void PauseViewController::OnOpen() {
    ViewController::OnOpen();
    if (view) view->OnShown();
}

void PauseViewController::OnAnimationEnd() {
    ViewController::OnAnimationEnd();
    engine::Time::SetTimeScale(0);
}

void PauseViewController::OnClose() {
    ViewController::OnClose();
    // Also when the screen is closed by something other than its own buttons, or closes after an
    // opening animation that ended late.
    engine::Time::SetTimeScale(1);
}

}  // namespace Brisolo::UI
