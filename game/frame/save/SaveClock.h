#pragma once
// The clock that saved dates and new records read: the running engine's, or the machine's when no
// engine (or no clock service) is there.
#include "engine/core/Clock.h"

namespace Brisolo::Managers {

const engine::Clock& SaveClock();

}  // namespace Brisolo::Managers
