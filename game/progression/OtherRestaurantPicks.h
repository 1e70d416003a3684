#pragma once
// Random picks from another restaurant's content record, for the prize machine and the missions.
#include <cstdint>
#include <optional>
#include <string>

#include "game/content/RestaurantData.h"
#include "game/progression/records/GachaPrizeType.h"

namespace Brisolo::Managers {

struct RandomDish {
    std::string ingredientId;
    std::string pictureName;
    std::string atlasPath;
    std::string restaurantId;

    bool operator==(const RandomDish&) const = default;
};

// A prize of an upgradable; with no upgradable left below its maximum the texts are empty, the
// amount is -1 and the maximum level 0.
struct UpgradablePrize {
    GachaPrizeType prizeType = GachaPrizeType::Ingredient;
    std::string prizeId;
    std::string restaurantId;
    std::string spriteName;
    std::string atlasPath;
    std::string title;  // localization key
    std::int32_t chance = 0;
    std::int32_t amount = 0;
    std::int32_t maxLevel = 0;

    bool operator==(const UpgradablePrize&) const = default;
};

// One of the dishes available at (level, season) (from 1), uniformly; none when there is no dish.
std::optional<RandomDish> PickRandomDish(const Models::RestaurantData& other, std::int32_t level,
                                         std::int32_t season, const Models::RandomIndex& randomIndex);

// One upgradable of `type` below its maximum for the player, uniformly.
UpgradablePrize PickRandomUpgradable(const Models::RestaurantData& other, Models::UpgradableType type,
                                     const std::string& restaurantId, std::int32_t chance,
                                     std::int32_t amount, const Models::UpgradableLevelLookup& levelOf,
                                     const Models::RandomIndex& randomIndex);

}  // namespace Brisolo::Managers
