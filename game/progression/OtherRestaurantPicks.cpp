/*
 * Draws a random dish or a random upgradable from another restaurant's content and flattens it
 * into plain texts and numbers. Both functions take their randomness from the caller, so a fixed
 * index function gives repeatable picks. Content texts that are absent become empty strings in the
 * result.
 */
#include "game/progression/OtherRestaurantPicks.h"

#include <vector>

#include "game/content/ContentIndexOutOfRange.h"
#include "game/progression/UpgradableQueries.h"

namespace Brisolo::Managers {

std::optional<RandomDish> PickRandomDish(const Models::RestaurantData& other, std::int32_t level,
                                         std::int32_t season, const Models::RandomIndex& randomIndex) {
    std::vector<Models::RecipesModel> dishes;
    // Filtering comes before the draw, so the index runs over dishes alone: with 3 dishes among 8
    // recipes the draw is asked for one of 3, and each dish has the same chance.
    for (const Models::RecipesModel& recipe : other.GetRecipesByLevel(level, season))
        if (recipe.recipeType == "dish") dishes.push_back(recipe);
    // Must precede the draw, since an empty list has no valid index.
    if (dishes.empty()) return std::nullopt;
    const Models::RecipesModel& dish =
        Models::ContentAt(dishes, randomIndex(static_cast<std::int32_t>(dishes.size())), "random dish");
    // The ingredient record supplies the picture, which depends on the status the dish is served
    // in as well as on its id.
    const Models::IngredientsModel ingredient = other.GetIngredient(dish.ingredientId);
    return RandomDish{
        dish.ingredientId.value_or(""),
        ingredient.GetIngredientImageName(dish.ingredientId, dish.ingredientStatus).value_or(""),
        other.restaurantIngredientSpritesAddress.value_or(""),
        other.restaurantConfig ? other.restaurantConfig->restaurantId.value_or("") : ""};
}

// Type and chance are set before the pick, so they are filled in even when no upgradable is found;
// the other fields then keep their defaults, apart from the amount.
UpgradablePrize PickRandomUpgradable(const Models::RestaurantData& other, Models::UpgradableType type,
                                     const std::string& restaurantId, std::int32_t chance,
                                     std::int32_t amount, const Models::UpgradableLevelLookup& levelOf,
                                     const Models::RandomIndex& randomIndex) {
    UpgradablePrize prize;
    prize.prizeType = UpgradableQueries::UpgradableTypeToGachaPrizeType(type);
    prize.chance = chance;
    const Models::Upgradable upgradable =
        other.GetRandomUpgradableNotMaxedByType(type, restaurantId, levelOf, randomIndex);
    // A missing key is how the pick reports that nothing of this type is left to upgrade. The
    // amount of -1 lets callers tell this from a real prize.
    if (!upgradable.key) {
        prize.amount = -1;
        return prize;
    }
    prize.prizeId = upgradable.key.value_or("");
    prize.restaurantId = restaurantId;
    // The picture is that of the highest level, whatever level the player has reached.
    prize.spriteName = upgradable.GetLastLevelImageName().value_or("");
    prize.atlasPath = other.restaurantStationsSpritesAddress.value_or("");
    prize.title = upgradable.localizationKey.value_or("");
    prize.amount = amount;
    prize.maxLevel = upgradable.maxLevel;
    return prize;
}

}  // namespace Brisolo::Managers
