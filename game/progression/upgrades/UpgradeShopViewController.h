#pragma once
// A placeholder for the upgrade shop screen that the progression screens fill in: it registers with the view
// manager under its type, so the hub can already open it by type or name; it has no content yet, so nothing
// shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class UpgradeShopViewController : public ViewController {
    ENGINE_COMPONENT(UpgradeShopViewController, ViewController)
};

}  // namespace Brisolo::UI
