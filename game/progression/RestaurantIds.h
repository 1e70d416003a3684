#pragma once
// Restaurant ids become asset keys, so an id that comes from outside the code (the save file) is
// used only when it is one of the configured restaurants and cannot step out of its key space.
#include <string>
#include <string_view>

namespace Brisolo::Managers::RestaurantIds {

// A configured restaurant's id: non-empty, no path, sub-asset or other separator characters.
bool IsKnown(std::string_view restaurantId);
// The restaurant a player starts in: "CoffeeShop" when configured, else the first configured one
// ("CoffeeShop" when none is configured).
std::string First();

}  // namespace Brisolo::Managers::RestaurantIds
