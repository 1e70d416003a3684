#pragma once
// Small shared helpers of the game.
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"

namespace Brisolo {

class Util {
  public:
    // "dish", "beverage" and "topping" (exactly, case-sensitive); anything else, absent included, is a dish.
    static Models::IngredientType GetIngredientType(const Models::Text& recipeType);
};

}  // namespace Brisolo
