#include "game/progression/upgrades/UpgradeShopViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeShopViewController) {}

}  // namespace Brisolo::UI
