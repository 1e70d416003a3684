#include "game/gameplay/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "game/frame/TutorialGate.h"
#include "game/gameplay/level/GameplayManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TutorialManager) {}

void TutorialManager::OnInitialize() {
    // Asks whichever manager is live at delivery time, so a gate outlives the manager that set it.
    TutorialGate::Install([]() -> std::optional<bool> {
        const TutorialManager* tutorial = GetInstance();
        if (!tutorial) return std::nullopt;
        return tutorial->IsTutorialActive;
    });
}

void TutorialManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("IsTutorialActive", IsTutorialActive);
}

void TutorialManager::StartManager(const Models::RecipesModel& recipe) {
    engine::Log::Info("No tutorial steps for recipe {}: the level starts as usual", recipe.id.value_or(""));
    if (GameplayManager* level = GameplayManager::GetInstance()) level->HandleStartGame();
}

void TutorialManager::StartTutorial(const Models::RecipesModel& recipe, bool) {
    HasSkippedTutorial = false;
    StartManager(recipe);
}

}  // namespace Brisolo::Gameplay
