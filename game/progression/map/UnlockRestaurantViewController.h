#pragma once
// A placeholder for the screen that the world map screens of progression fill in: it registers with the view
// manager under its type, so callers can already open it by type or name; it has no content yet, so nothing
// shows.
#include <string>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class UnlockRestaurantViewController : public ViewController {
    ENGINE_COMPONENT(UnlockRestaurantViewController, ViewController)
};

}  // namespace Brisolo::UI
