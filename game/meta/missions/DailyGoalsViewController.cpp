#include "game/meta/missions/DailyGoalsViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(DailyGoalsViewController) {}

}  // namespace Brisolo::UI
