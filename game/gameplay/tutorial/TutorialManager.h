#pragma once
// The scripted recipe tutorial of a restaurant scene. The recipe tutorial fills in the scripted steps
// themselves; the kitchen needs to know whether one runs, its current step and whether it lets the
// level pause.
#include <optional>

#include "game/content/RecipesModel.h"
#include "game/frame/SingletonInstance.h"
#include "game/gameplay/tutorial/TutorialStep.h"

namespace Brisolo::Gameplay {

class TutorialManager : public SingletonInstance<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager, engine::Component)
public:
    // From the moment a recipe tutorial starts until it finishes or is skipped.
    bool IsTutorialActive = false;
    std::optional<TutorialStep> currentStep;
    bool canPauseGame = true;
    bool canDispenseBeverage = false;  // a tutorial level's drink machines brew once this is set
    bool HasSkippedTutorial = false;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // The step being played, or none between steps.
    const TutorialStep* GetCurrentStep() const { return currentStep ? &*currentStep : nullptr; }
    bool CanPauseGame() const { return canPauseGame; }
    bool CanDispenseBeverage() const { return canDispenseBeverage; }
    // Plays the recipe's tutorial. No restaurant authors tutorial steps yet, so there is nothing to
    // play: the level is handed straight back to its normal start.
    void StartManager(const Models::RecipesModel& recipe);
    void StartTutorial(const Models::RecipesModel& recipe, bool recipeGiven);

protected:
    // Installs the tutorial gate the event bus and the restaurants ask.
    void OnInitialize() override;
};

}  // namespace Brisolo::Gameplay
