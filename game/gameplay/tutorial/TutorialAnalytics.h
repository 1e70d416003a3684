#pragma once
// The tutorial's start, steps and end, reported to the attribution and usage-analytics sinks.
#include <string>

#include "game/gameplay/tutorial/TutorialRecipesData.h"

namespace Brisolo::Gameplay::TutorialAnalytics {

// "tutorial_started" or "tutorial_finished" with the counter at that moment.
void SendMilestone(const std::string& name, const TutorialRecipe& tutorial, int counter,
                   const std::string& restaurantId);
// "tutorial_step" for the step the counter stands on.
void SendStep(const TutorialRecipe& tutorial, int counter, const std::string& restaurantId);
// "tutorial_skipped", to usage analytics only.
void SendSkipped(const TutorialRecipe& tutorial, const std::string& restaurantId);

}  // namespace Brisolo::Gameplay::TutorialAnalytics
