#pragma once
// The recipe book's arithmetic: which recipes it lists and in what order, how they fall on pages of
// eight, how pages wrap, and from which level number a recipe unlocks.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/RecipesModel.h"

namespace Brisolo::UI {

struct PageNumber {
    std::int32_t startIndex = 0;
    std::int32_t pageItensCount = 0;

    bool operator==(const PageNumber&) const = default;
};

namespace RecipeBookPages {

inline constexpr std::int32_t kItemsPerPage = 8;

// Toppings left out, the rest by unlock season then level; equal ones keep the given order.
std::vector<Models::RecipesModel> BookRecipes(const std::vector<Models::RecipesModel>& recipes);
std::vector<PageNumber> Pages(std::int32_t recipeCount);
// "01/03" for the first of three pages.
std::string PageLabel(std::int32_t currentPage, std::int32_t pageCount);
std::int32_t NextPage(std::int32_t currentPage, std::int32_t pageCount);
std::int32_t PreviousPage(std::int32_t currentPage, std::int32_t pageCount);
// The level number (from 1) that unlocks the recipe, every season taken to have `levelsPerSeason`.
std::int32_t UnlockNumber(const Models::RecipesModel& recipe, std::int32_t levelsPerSeason);
// Season and level indices from 0; a recipe unlocking at the current level number is open.
bool IsLocked(const Models::RecipesModel& recipe, std::int32_t seasonIndex, std::int32_t levelIndex,
              std::int32_t levelsPerSeason);

}  // namespace RecipeBookPages
}  // namespace Brisolo::UI
