/*
 * Opens a view only if the manager exists and has a controller for the type; otherwise it logs one
 * warning and returns.
 */
#include "game/meta/powerups/legacy/QueueView.h"

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"

namespace Brisolo::UI {

void QueueViewOrWarn(const ViewType& type) {
    ViewManager* views = ViewManager::GetInstance();
    if (!views || !views->GetViewController(type)) {
        engine::Log::Warning("Missing ViewController! Target ViewController object may be deactivated");
        return;
    }
    views->OpenViewController(type);
}

}  // namespace Brisolo::UI
