#pragma once
// A placeholder for the pause screen; the pause screen of the kitchen fills it in. It registers with the view
// manager under its type, so the level manager can already open it; it has no content yet, so nothing shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class PauseViewController : public ViewController {
    ENGINE_COMPONENT(PauseViewController, ViewController)
};

}  // namespace Brisolo::UI
