#pragma once
// One recipe: the finished item a customer orders, and from when it is available.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct RecipesModel {
    Text id;  // customer orders name recipes by it
    Text ingredientId;
    Text ingredientStatus;
    Text recipeName;                      // localization key
    std::int32_t recipeUnlockLevel = 0;   // from 1
    std::int32_t recipeUnlockSeason = 0;  // from 1
    Text recipeType;                      // "dish", "beverage" or "topping"
    std::int32_t recipeTime = 0;          // seconds of patience the recipe adds to an order

    bool IsValid() const { return IsPresentAndNotEmpty(id); }
    IngredientType RecipeType() const;
};
ENGINE_JSON_RECORD(RecipesModel, id, ingredientId, ingredientStatus, recipeName, recipeUnlockLevel,
                   recipeUnlockSeason, recipeType, recipeTime)

}  // namespace Brisolo::Models
