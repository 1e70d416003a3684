#pragma once
// Which way the cook faces while he walks, and the drawing lanes of the waypoints.
#include <cstdint>

namespace Brisolo::Gameplay {

enum class WalkDirection : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// A waypoint's lane decides how the cook is drawn against the stations while he walks toward it.
enum class Lane : std::int32_t { None = 0, Top = 1, Mid = 2, Bottom = 3 };

}  // namespace Brisolo::Gameplay
