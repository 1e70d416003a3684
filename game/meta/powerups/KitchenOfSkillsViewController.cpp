/*
 * Registers KitchenOfSkillsViewController as an engine component, with an empty registration body.
 */
#include "game/meta/powerups/KitchenOfSkillsViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(KitchenOfSkillsViewController) {}

}  // namespace Brisolo::UI
