/*
 * Registers the pre-rating screen's controller, which adds no behaviour to ViewController.
 */
#include "game/services/review/PreRatingViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PreRatingViewController) {}

}  // namespace Brisolo::UI
