#include "game/content/RecipesModel.h"

#include "game/frame/Util.h"

namespace Brisolo::Models {

IngredientType RecipesModel::RecipeType() const {
    return Util::GetIngredientType(recipeType);
}

}  // namespace Brisolo::Models
