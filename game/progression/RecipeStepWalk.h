#pragma once
// Builds a recipe's chain of steps by walking the process requirements back from its result. The
// display walk names stations by type key and stops at inputs that are dishes of their own; the
// upgradables walk names them by upgradable key and goes through every input (the unlock table is
// built from it).
#include <functional>

#include "game/content/RestaurantData.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::Managers::RecipeStepWalk {

// The picture of an upgradable at the player's level; absent when there is none.
using PictureOf = std::function<Models::Text(const Models::Text& upgradableKey)>;

RecipeStepStack DisplaySteps(const Models::RestaurantData& data, const Models::Text& recipeId,
                             const PictureOf& pictureOf);
RecipeStepStack UpgradableSteps(const Models::RestaurantData& data, const Models::Text& recipeId,
                                const PictureOf& pictureOf);

}  // namespace Brisolo::Managers::RecipeStepWalk
