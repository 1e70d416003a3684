#pragma once
// The question put to a player with enough stars: do they enjoy the game? A yes leads to the rate
// pop-up, a no just closes it. The profile opens it through the view manager's queue.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class PreRatingViewController : public ViewController {
    ENGINE_COMPONENT(PreRatingViewController, ViewController)
};

}  // namespace Brisolo::UI
