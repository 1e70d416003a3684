/*
 * Only registers the screen's component type; no methods are bound.
 */
#include "game/gameplay/level/StageOverviewViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(StageOverviewViewController) {}

}  // namespace Brisolo::UI
