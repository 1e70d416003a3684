#pragma once
// A placeholder for the screen that the review and rating prompts fill in: it registers with the view manager
// under its type, so callers can already open it by type or name; it has no content yet, so nothing shows.
#include <string>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class PreRatingViewController : public ViewController {
    ENGINE_COMPONENT(PreRatingViewController, ViewController)
};

}  // namespace Brisolo::UI
