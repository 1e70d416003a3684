#pragma once
// What the world map and its screens need from higher layers, installed by the game flow when it
// wakes: the map music, the hub display, the switch into the current restaurant, the camera place
// remembered for the next visit, the power-ups' first unlock level and the daily bonus. A hook that
// is not installed does nothing (or answers none). One set per engine.
#include <functional>
#include <optional>

namespace Brisolo::Managers::MapHooks {

struct Hooks {
    std::function<void()> playMapMusic;
    std::function<void(bool)> toggleHud;
    std::function<void()> enterCurrentRestaurant;
    std::function<void(float)> rememberRestaurantPosition;
    std::function<void()> goToLastRestaurant;
    std::function<std::optional<int>()> lowestPowerUpLevel;
    std::function<void()> openDailyBonus;
};

void Install(Hooks hooks);
const Hooks& Get();

}  // namespace Brisolo::Managers::MapHooks
