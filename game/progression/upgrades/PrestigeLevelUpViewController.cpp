#include "game/progression/upgrades/PrestigeLevelUpViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PrestigeLevelUpViewController) {}

}  // namespace Brisolo::UI
