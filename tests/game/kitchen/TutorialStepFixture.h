#pragma once
// Puts a running tutorial on one step, as the kitchen sees it between probes.
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay::kitchen_test {

inline void PlayOnlyStep(TutorialManager& tutorial, TutorialStep step) {
    TutorialRecipe recipe;
    recipe.steps = {std::move(step)};
    tutorial.activeTutorialRecipe = std::move(recipe);
    tutorial.currentStep = 0;
}

}  // namespace Brisolo::Gameplay::kitchen_test
