/*
 * Builds a walk of at most three straight legs and splits a total time over them by length.
 */
#include "game/gameplay/customers/EntrancePath.h"

#include <cmath>

namespace Brisolo::Gameplay {
namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

constexpr float kSamePoint = 1e-4f;

}  // namespace

std::vector<engine::Vec2> EntrancePath(engine::Vec2 doorStep, engine::Vec2 seat, float aisleAboveSeat) {
    const float aisleY = seat.y + aisleAboveSeat;
    std::vector<engine::Vec2> path{doorStep};
    // Each corner is compared with the last one kept. A seat straight below the door gives no
    // sideways leg.
    for (engine::Vec2 corner : {engine::Vec2{doorStep.x, aisleY}, engine::Vec2{seat.x, aisleY}, seat})
        if (Distance(path.back(), corner) > kSamePoint) path.push_back(corner);
    return path;
}

std::vector<float> LegDurations(const std::vector<engine::Vec2>& path, float total) {
    std::vector<float> legs;
    float length = 0;
    // Legs of 1, 4 and 1 units with a total of 3 seconds take 0.5, 2 and 0.5.
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    for (std::size_t i = 1; i < path.size(); ++i)
        legs.push_back(length > 0 ? total * Distance(path[i - 1], path[i]) / length : 0);
    return legs;
}

}  // namespace Brisolo::Gameplay
