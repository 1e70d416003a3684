#pragma once
// A placeholder for the daily goals screen that the meta features fill in: it registers with the view manager
// under its type, so the hub can already open it by type or name; it has no content yet, so nothing shows.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class DailyGoalsViewController : public ViewController {
    ENGINE_COMPONENT(DailyGoalsViewController, ViewController)
};

}  // namespace Brisolo::UI
