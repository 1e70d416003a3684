/*
 * Answers recipe questions by copying from the restaurant content, which stays unchanged. One
 * query sorts the whole list; the other searches the recipes of a level for the one that unlocks
 * there.
 */
#include "game/progression/RecipeQueries.h"

#include <algorithm>
#include <tuple>

namespace Brisolo::Managers::RecipeQueries {
namespace {

using Models::RecipesModel;

// The returned pointer refers into the given list, so that list must outlive its use. Null means
// nothing unlocks at exactly this level and season.
const RecipesModel* UnlockingAt(const std::vector<RecipesModel>& recipes, std::int32_t level,
                                std::int32_t season) {
    auto it = std::find_if(recipes.begin(), recipes.end(), [&](const RecipesModel& recipe) {
        return recipe.recipeUnlockLevel == level && recipe.recipeUnlockSeason == season;
    });
    return it == recipes.end() ? nullptr : &*it;
}

}  // namespace

std::vector<RecipesModel> BookOrder(const Models::RestaurantData& data) {
    std::vector<RecipesModel> recipes = data.recipes;
    std::stable_sort(recipes.begin(), recipes.end(), [](const RecipesModel& a, const RecipesModel& b) {
        return std::tie(a.ingredientId, a.recipeUnlockSeason, a.recipeUnlockLevel) <
               std::tie(b.ingredientId, b.recipeUnlockSeason, b.recipeUnlockLevel);
    });
    return recipes;
}

RecipesModel ForTutorial(const Models::RestaurantData& data, std::int32_t level, std::int32_t season) {
    // Kept in a named variable because UnlockingAt points into it until the recipe is copied out.
    const auto recipes = data.GetRecipesByLevel(level, season);
    if (const RecipesModel* recipe = UnlockingAt(recipes, level, season)) return *recipe;
    const auto custom = data.GetCustomRecipesByLevel(level, season);
    if (const RecipesModel* recipe = UnlockingAt(custom, level, season)) return *recipe;
    return {};
}

}  // namespace Brisolo::Managers::RecipeQueries
