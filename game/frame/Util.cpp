/*
 * Maps a recipe's type text to its enum value by two exact comparisons; "dish" itself is never
 * compared and simply falls through.
 */
#include "game/frame/Util.h"

namespace Brisolo {

Models::IngredientType Util::GetIngredientType(const Models::Text& recipeType) {
    if (recipeType == "beverage") return Models::IngredientType::Beverage;
    if (recipeType == "topping") return Models::IngredientType::Topping;
    return Models::IngredientType::Dish;
}

}  // namespace Brisolo
