#include "game/progression/map/LevelSelectorViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(LevelSelectorViewController) {}

}  // namespace Brisolo::UI
