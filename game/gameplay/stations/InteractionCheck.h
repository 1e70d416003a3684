#pragma once
// The payload of a station tap on the event bus: where to show the tap mark and which station it
// waits for.
#include <string>

#include "engine/core/Math.h"

namespace Brisolo::Gameplay {

struct InteractionCheck {
    bool success = false;    // true: a station was queued (green mark); false: refused (red mark)
    engine::Vec3 position;   // the station's x and y; z is 0
    std::string objectType;  // empty when the refusal names no station
};

}  // namespace Brisolo::Gameplay
