#pragma once
// A placeholder for the screen that the hub and shop fill in: it registers with the view manager under its
// type, so callers can already open it by type or name; it has no content yet, so nothing shows.
#include <string>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class ItemShopViewController : public ViewController {
    ENGINE_COMPONENT(ItemShopViewController, ViewController)
public:
    // Shows the shop section named "coin", "gem" or "offer".
    void SetTab(const std::string& storeType);
};

}  // namespace Brisolo::UI
