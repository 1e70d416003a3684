#pragma once
// A placeholder for the prize machine's locked notice screen that the meta features fill in: it registers
// with the view manager under its type, so the hub can already open it by type or name; it has no content
// yet, so nothing shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GachaLockedViewController : public ViewController {
    ENGINE_COMPONENT(GachaLockedViewController, ViewController)
public:
    // The stars the machine needs.
    void Init(int unlockLevel) { requiredStars = unlockLevel; }

    int requiredStars = 0;
};

}  // namespace Brisolo::UI
