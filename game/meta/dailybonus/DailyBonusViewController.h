#pragma once
// A placeholder for the daily bonus screen that the meta features fill in: it registers with the view manager
// under its type, so the hub can already open it by type or name; it has no content yet, so nothing shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class DailyBonusViewController : public ViewController {
    ENGINE_COMPONENT(DailyBonusViewController, ViewController)
};

}  // namespace Brisolo::UI
