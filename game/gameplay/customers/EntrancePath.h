#pragma once
// The way a customer walks from the room's entrance to its seat, in world units: down from the door
// to the aisle in front of the counters, along the aisle, then onto the seat, so nobody walks through
// a counter or across another table.
#include <vector>

#include "engine/core/Math.h"

namespace Brisolo::Gameplay {

// The corners of the walk, from the door step to the seat; a leg of no length is left out.
std::vector<engine::Vec2> EntrancePath(engine::Vec2 doorStep, engine::Vec2 seat, float aisleAboveSeat);

// The share of `total` seconds each leg of `path` takes at one steady pace.
std::vector<float> LegDurations(const std::vector<engine::Vec2>& path, float total);

}  // namespace Brisolo::Gameplay
