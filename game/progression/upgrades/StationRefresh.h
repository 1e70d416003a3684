#pragma once
// How the upgrade shop asks the kitchen to re-read its upgrade levels when it closes: the game flow
// installs the level's refresh. Without one (no kitchen loaded) nothing happens. One per engine.
#include <functional>

namespace Brisolo::Managers::StationRefresh {

void Install(std::function<void()> refresh);
void Raise();

}  // namespace Brisolo::Managers::StationRefresh
