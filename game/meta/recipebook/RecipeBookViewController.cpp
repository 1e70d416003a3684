/*
 * Registers the component with the engine and exposes CreateRecipeBook by its text name; the call
 * writes a debug line.
 */
#include "game/meta/recipebook/RecipeBookViewController.h"

#include "engine/core/Log.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RecipeBookViewController) {
    type.Method("CreateRecipeBook", &RecipeBookViewController::CreateRecipeBook);
}

void RecipeBookViewController::CreateRecipeBook() {
    engine::Log::Debug("RecipeBookViewController.CreateRecipeBook");
}

}  // namespace Brisolo::UI
