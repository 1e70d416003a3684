/*
 * Builds the tutorial's events from a recipe, the step counter and the restaurant id. Start, end
 * and step events go to attribution first and then to usage analytics, while a skip goes to the
 * second alone. Nothing is stored between calls, so the caller decides when each event is due.
 */
#include "game/gameplay/tutorial/TutorialAnalytics.h"

#include <cstdint>

#include "game/services/analytics/AttributionManager.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Gameplay::TutorialAnalytics {
namespace {

void ToAttribution(const std::string& name, const TutorialRecipe& tutorial, int counter) {
    auto* attribution = Managers::AttributionManager::GetInstance();
    // Without the manager only the attribution half is lost; the usage event of the same call
    // still goes out.
    if (!attribution) return;
    attribution->SendEvent({{"tutorial_step", std::int32_t{counter}}, {"stage", tutorial.recipeID}}, name);
}

std::int64_t Stage(const TutorialRecipe& tutorial) {
    // Levels count from 0 and the reported stage from 1, so level 0 is sent as 1. Widening comes
    // before the addition, which therefore cannot overflow an int.
    return std::int64_t{tutorial.level} + 1;
}

}  // namespace

void SendMilestone(const std::string& name, const TutorialRecipe& tutorial, int counter,
                   const std::string& restaurantId) {
    // The counter reaches attribution only; the usage event below carries no step.
    ToAttribution(name, tutorial, counter);
    Services::ServiceClients::Current().UsageAnalytics().CustomEvent(
        name, {{"recipe", tutorial.recipeID}, {"restaurant", restaurantId}, {"stage", Stage(tutorial)}});
}

void SendSkipped(const TutorialRecipe& tutorial, const std::string& restaurantId) {
    Services::ServiceClients::Current().UsageAnalytics().CustomEvent(
        "tutorial_skipped",
        {{"recipe", tutorial.recipeID}, {"restaurant", restaurantId}, {"stage", Stage(tutorial)}});
}

// The counter is zero-based while total_steps is a size: a recipe of five steps reports 0 to 4
// against 5.
void SendStep(const TutorialRecipe& tutorial, int counter, const std::string& restaurantId) {
    ToAttribution("tutorial_step", tutorial, counter);
    Services::ServiceClients::Current().UsageAnalytics().CustomEvent(
        "tutorial_step", {{"recipe", tutorial.recipeID},
                          {"tutorial_step", std::int64_t{counter}},
                          {"total_steps", static_cast<std::int64_t>(tutorial.steps.size())},
                          {"restaurant", restaurantId},
                          {"stage", Stage(tutorial)}});
}

}  // namespace Brisolo::Gameplay::TutorialAnalytics
