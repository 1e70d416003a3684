#pragma once
// The power-ups a level can equip, for the kitchen: the power-up manager installs its catalogue and
// the spending of a count when it wakes. An empty catalogue and no spending without a live manager
// (or before one installed them). One per engine.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/progression/records/PowerUpType.h"

namespace Brisolo::Managers::LevelPowerUps {

struct Entry {
    PowerUpType type = PowerUpType::SuperSpeed;
    std::string key;       // the count's key, the power-up's icon name
    float percentage = 0;  // the level's modifier is 1 + this
};

struct Hooks {
    std::function<std::vector<Entry>()> catalogue;                           // in catalogue order
    std::function<void(const std::string& key, std::int32_t amount)> spend;  // saved at once
};

void Install(Hooks hooks);

std::vector<Entry> Catalogue();
void Spend(const std::string& key, std::int32_t amount);

}  // namespace Brisolo::Managers::LevelPowerUps
