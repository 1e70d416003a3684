#pragma once
// Recipe answers built from the content record for the recipe book and the recipe tutorial.
#include <cstdint>
#include <vector>

#include "game/content/RestaurantData.h"

namespace Brisolo::Managers::RecipeQueries {

// Every recipe (not the custom ones) by ingredient id, then unlock season, then unlock level;
// recipes equal in all three keep their content order. Ids compare as plain byte strings, so
// identical ids always sort together.
std::vector<Models::RecipesModel> BookOrder(const Models::RestaurantData& data);
// The recipe a level introduces (seasons and levels from 1): the first recipe unlocking exactly
// there, else the first such custom recipe, else the empty recipe.
Models::RecipesModel ForTutorial(const Models::RestaurantData& data, std::int32_t level, std::int32_t season);

}  // namespace Brisolo::Managers::RecipeQueries
