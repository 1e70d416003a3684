#pragma once
// A placeholder for the level selector that the world map screens of progression fill in: it registers with
// the view manager under its type, so the level start screen can already go back to it; it has no content
// yet, so nothing shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class LevelSelectorViewController : public ViewController {
    ENGINE_COMPONENT(LevelSelectorViewController, ViewController)
};

}  // namespace Brisolo::UI
