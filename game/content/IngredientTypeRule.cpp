/*
 * Maps a recipe type to its kind by exact comparison; an absent text equals neither literal and
 * becomes Dish.
 */
#include "game/content/IngredientTypeRule.h"

namespace Brisolo::Util {

Models::IngredientType GetIngredientType(const Models::Text& recipeType) {
    if (recipeType == "beverage") return Models::IngredientType::Beverage;
    if (recipeType == "topping") return Models::IngredientType::Topping;
    return Models::IngredientType::Dish;
}

}  // namespace Brisolo::Util
