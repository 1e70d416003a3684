#include "game/meta/dailybonus/DailyBonusViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(DailyBonusViewController) {}

}  // namespace Brisolo::UI
