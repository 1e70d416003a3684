#pragma once
// One step of a recipe's how-to-make chain: an ingredient, a station, or a process with two inputs
// whose chains are `steps1` and `steps2`. A chain is a stack (the back is the top): the top is the
// first making step and the bottom the recipe's result.
#include <vector>

#include "game/content/ContentText.h"

namespace Brisolo::Managers {

struct RecipeSteps {
    bool isIngredient = false;
    bool isResult = false;
    bool multiProcess = false;
    Models::Text stationName;  // type key in the display walk, upgradable key in the upgradables walk
    Models::Text ingredientName;
    Models::Text ingredientStatus;
    Models::Text upgradableImageName;  // the station's picture at the player's upgrade level
    std::vector<RecipeSteps> steps1;   // empty unless multiProcess
    std::vector<RecipeSteps> steps2;

    bool operator==(const RecipeSteps&) const = default;
};

using RecipeStepStack = std::vector<RecipeSteps>;

}  // namespace Brisolo::Managers
