#pragma once
// Where the recipe screens' pictures come from: an ingredient's look in the restaurant's ingredient
// atlas, a station's at the player's upgrade level in the station atlas. A picture that cannot be
// loaded leaves the image as it was; a late one still lands on the image that asked for it.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/content/ContentText.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::UI::RecipeSprites {

Models::Text IngredientImageName(const Models::Text& ingredientId, const Models::Text& status);
void LoadIngredient(const Models::Text& ingredientId, const Models::Text& status,
                    engine::Ref<engine::Image> image);
void LoadStation(const Managers::RecipeSteps& step, engine::Ref<engine::Image> image);

}  // namespace Brisolo::UI::RecipeSprites
