#include "game/meta/prizes/GachaLockedViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GachaLockedViewController) {}

}  // namespace Brisolo::UI
