/*
 * Shows one recipe in a slot and decides whether a click may open its card. Init copies the
 * recipe, marks the slot active and works out the lock, while ResetItem just clears the active
 * flag, after which lock updates and clicks return early. The lock is computed from the
 * restaurant's progress at that moment, so UpdateLockStatus has to run again if progress changes
 * while the slot is shown.
 */
#include "game/hub/recipes/CookBookItem.h"

#include <algorithm>
#include <string>

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/recipes/RecipeBookPages.h"
#include "game/hub/recipes/RecipeSprites.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(CookBookItem) {
    type.Method("OnClick", &CookBookItem::OnClick);
}

using LocalizationSystem::LocalizationExtension;

void CookBookItem::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("recipeNameText", recipeNameText);
    visitor.Field("lockText", lockText);
    visitor.Field("recipeImage", recipeImage);
    visitor.Field("lockPanel", lockPanel);
    visitor.Field("clickButton", clickButton);
}

void CookBookItem::Awake() {
    engine::BindFieldsByName(*this);
}

void CookBookItem::Start() {
    WireButton(*this, clickButton, [this] { OnClick(); });
}

void CookBookItem::Init(const Models::RecipesModel& shown) {
    isActive = true;
    recipe = shown;
    if (recipe.recipeName) LocalizationExtension::SetLocalizedText(recipeNameText.Get(), *recipe.recipeName);
    RecipeSprites::LoadIngredient(recipe.ingredientId, recipe.ingredientStatus, recipeImage);
    UpdateLockStatus();
}

void CookBookItem::ResetItem() {
    isActive = false;
}

void CookBookItem::UpdateLockStatus() {
    if (!isActive) return;
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants) return;
    // With three seasons of data, a current season of 3 reads index 2. Without seasons both the
    // index and the level count are 0, and the lock then compares level numbers alone.
    const auto& seasons = restaurants->GetSeasonData();
    // Past the last season the lock reads the last one.
    const int season =
        seasons.empty() ? 0 : std::min<int>(restaurants->CurrentSeason(), int(seasons.size()) - 1);
    const int levels = seasons.empty() ? 0 : int(seasons[std::size_t(season)].levels.size());
    const bool locked = RecipeBookPages::IsLocked(recipe, season, restaurants->CurrentLevel(), levels);
    if (lockPanel) lockPanel->SetActive(locked);
    isOpen = !locked;
    // The text is filled in for open slots too; the panel's active flag and isOpen are what set a
    // locked slot apart.
    LocalizationExtension::SetLocalizedText(lockText.Get(), kLockedKey);
    LocalizationExtension::SetLocalizedParameter(
        lockText.Get(), kLockedParameter, std::to_string(RecipeBookPages::UnlockNumber(recipe, levels)));
}

void CookBookItem::OnClick() {
    if (!isActive || !isOpen) return;
    // NewRecipeViewController looks for a recipe in its parameter and, finding one, shows the card
    // without the level buttons.
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController("NewRecipeViewController", recipe);
}

}  // namespace Brisolo::UI
