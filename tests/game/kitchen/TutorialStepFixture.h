#pragma once
// The level's tutorial manager (one comes with the level prefab), and a running tutorial put on one
// step, as the kitchen sees it between probes.
#include "engine/core/Engine.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

inline TutorialManager* LevelTutorial(engine::Engine& engine) {
    if (TutorialManager* placed = TutorialManager::GetInstance()) return placed;
    return engine.CreateObject("Tutorial").AddComponent<TutorialManager>();
}

inline void PlayOnlyStep(TutorialManager& tutorial, TutorialStep step) {
    TutorialRecipe recipe;
    recipe.steps = {std::move(step)};
    tutorial.activeTutorialRecipe = std::move(recipe);
    tutorial.currentStep = 0;
}

}  // namespace Brisolo::Gameplay
