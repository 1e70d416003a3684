/*
 * Picks the recipe at each opening and hands it to the NewRecipeView on the same object, together
 * with the flag that selects the card's layout.
 */
#include "game/hub/recipes/NewRecipeViewController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/content/RecipesModel.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/hub/recipes/NewRecipeView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(NewRecipeViewController) {}

void NewRecipeViewController::OnOpen() {
    auto* view = GetSceneObject()->GetComponent<NewRecipeView>();
    if (!view) return;
    // The pointer form of any_cast gives null for an empty parameter or one of another type
    // instead of throwing, so both cases go on to the current level's recipe.
    if (const auto* recipe = std::any_cast<Models::RecipesModel>(&parameter)) {
        engine::Log::Info("Recipe card: {}", recipe->id.value_or(""));
        view->UpdateRecipe(*recipe, true);
        return;
    }
    const auto* level = Gameplay::GameplayManager::GetInstance();
    const Models::RecipesModel introduced = level ? level->HasTutorialInThisLevel() : Models::RecipesModel{};
    // A level without a new recipe still gets its buttons, so the level can start.
    if (!introduced.IsValid())
        engine::Log::Warning("NewRecipeViewController: the level introduces no recipe");
    view->UpdateRecipe(introduced, false);
}

}  // namespace Brisolo::UI
