#pragma once
// A placeholder for the end-of-level screen: the level's result, stars and record; the end screen of the
// kitchen fills it in. It registers with the view manager under its type, so the level manager can already
// open it; it has no content yet, so nothing shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class StageOverviewViewController : public ViewController {
    ENGINE_COMPONENT(StageOverviewViewController, ViewController)
};

}  // namespace Brisolo::UI
