#pragma once
// What the upgrade shop shows for one upgradable and the purchase of its next level. The section
// panel puts the description on its widgets; the rules of the running upgrade belong to PlayerManager.
#include <string>

#include "game/content/Upgradable.h"

namespace Brisolo::Managers::UpgradeShopItem {

enum class State { Locked, LastLevel, Running, Idle };

struct Description {
    State state = State::Idle;
    int level = 0;              // the saved level
    int unlockLevelNumber = 0;  // Locked: the level, counted across seasons from 1, that opens it
    Models::Text picture;       // the level's sprite; none when the name is empty or "0"
    int durationSeconds = 0;    // the upgrade from this level
    int xpReward = 0;           // its prestige points
    int softPrice = 0;          // Idle: a price below 1 is hidden
    int hardPrice = 0;
};

// Decorations never are; CoffeeShop's oven is shown and bought as open whatever its unlock point says.
bool ShownLocked(const Models::Upgradable& upgradable, const std::string& restaurantId);
Description Describe(const Models::Upgradable& upgradable, int level, bool running, int levelsPerSeason,
                     const std::string& restaurantId);

// Buys the upgrade from the saved level: the wallet is checked (short: it opens the shop and nothing
// is bought), paid outside the tutorial, and the upgrade starts, due after its duration (at once in
// the tutorial, which also finishes it without the pop-up). An item that is locked, at its last level,
// already running or without a price for its level is refused (logged). Answers whether it started.
bool Buy(const Models::Upgradable& upgradable, const std::string& restaurantId,
         const std::string& localizedName, bool tutorial);

}  // namespace Brisolo::Managers::UpgradeShopItem
