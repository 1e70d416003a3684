#include "game/hub/recipes/RecipeBookViewController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/hub/recipes/RecipeBookView.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RecipeBookViewController) {
    type.Method("CreateRecipeBook", &RecipeBookViewController::CreateRecipeBook);
}

// The scene load may fill the book before the controller has started.
RecipeBookView* RecipeBookViewController::View() {
    if (!view) view.Reset(GetSceneObject()->GetComponent<RecipeBookView>());
    return view.Get();
}

void RecipeBookViewController::OnStart() {
    View();
}

void RecipeBookViewController::OnOpen() {
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->PauseGameLocal();
    engine::Log::Info("Recipe book open: the level is paused");
    // The whole page is shown again, not only its locks, so every label reads as it should now.
    if (RecipeBookView* book = View()) book->InitPage(book->currentPage);
}

void RecipeBookViewController::CreateRecipeBook() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    RecipeBookView* book = View();
    if (!restaurants || !book) return;
    book->UpdateBoardContent(restaurants->GetRecipes());
}

}  // namespace Brisolo::UI
