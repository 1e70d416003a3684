/*
 * Registers the pause view's component type and adds no behaviour.
 */
#include "game/gameplay/level/PauseViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PauseViewController) {}

}  // namespace Brisolo::UI
