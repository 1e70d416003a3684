#pragma once
// The content rule of the game's helpers (`Util`): which kind of ingredient a recipe type names.
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"

namespace Brisolo::Util {

// "dish", "beverage" and "topping" (exactly, case-sensitive); anything else, absent included, is a dish.
Models::IngredientType GetIngredientType(const Models::Text& recipeType);

}  // namespace Brisolo::Util
