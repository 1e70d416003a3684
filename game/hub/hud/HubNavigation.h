#pragma once
// The two scene switches the hub's buttons ask of the game flow above it, installed by the game flow
// when it wakes: onto the world map, and back into the current restaurant. Without a game flow the
// buttons log that nothing can switch. One set per engine.
#include <functional>

namespace Brisolo::UI::HubNavigation {

struct Switches {
    std::function<void()> toMap;
    std::function<void()> backToRestaurant;
};

void Install(Switches switches);
void SwitchToMap();
void BackToRestaurant();

}  // namespace Brisolo::UI::HubNavigation
