#include "game/progression/map/UnlockRestaurantViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UnlockRestaurantViewController) {}

}  // namespace Brisolo::UI
