#include "game/meta/missions/MissionBigPrizeViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(MissionBigPrizeViewController) {}

}  // namespace Brisolo::UI
