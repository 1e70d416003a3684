/*
 * Derives the recipe's kind from its text on every call.
 */
#include "game/content/RecipesModel.h"

#include "game/content/IngredientTypeRule.h"

namespace Brisolo::Models {

IngredientType RecipesModel::RecipeType() const {
    return Util::GetIngredientType(recipeType);
}

}  // namespace Brisolo::Models
