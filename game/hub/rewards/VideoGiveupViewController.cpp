/*
 * Registers the pop-up's controller, which adds no behaviour to ViewController.
 */
#include "game/hub/rewards/VideoGiveupViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(VideoGiveupViewController) {}

}  // namespace Brisolo::UI
