/*
 * Orders, pages and numbers the recipe book with functions that keep no state. Page indices count
 * from 0, while labels and unlock numbers count from 1.
 */
#include "game/hub/recipes/RecipeBookPages.h"

#include <algorithm>
#include <cstdio>

namespace Brisolo::UI::RecipeBookPages {

std::vector<Models::RecipesModel> BookRecipes(const std::vector<Models::RecipesModel>& recipes) {
    std::vector<Models::RecipesModel> book;
    for (const Models::RecipesModel& recipe : recipes)
        if (recipe.recipeType != "topping") book.push_back(recipe);
    std::stable_sort(book.begin(), book.end(),
                     [](const Models::RecipesModel& a, const Models::RecipesModel& b) {
                         if (a.recipeUnlockSeason != b.recipeUnlockSeason)
                             return a.recipeUnlockSeason < b.recipeUnlockSeason;
                         return a.recipeUnlockLevel < b.recipeUnlockLevel;
                     });
    return book;
}

std::vector<PageNumber> Pages(std::int32_t recipeCount) {
    std::vector<PageNumber> pages;
    // 17 recipes give {0, 8}, {8, 8} and {16, 1}; a count of zero gives no page.
    for (std::int32_t start = 0; start < recipeCount; start += kItemsPerPage)
        pages.push_back({start, std::min(kItemsPerPage, recipeCount - start)});
    return pages;
}

std::string PageLabel(std::int32_t currentPage, std::int32_t pageCount) {
    char label[32];
    // A current page of -1 with no pages prints "00/00".
    std::snprintf(label, sizeof label, "%02d/%02d", currentPage + 1, pageCount);
    return label;
}

std::int32_t NextPage(std::int32_t currentPage, std::int32_t pageCount) {
    return currentPage + 1 >= pageCount ? 0 : currentPage + 1;
}

std::int32_t PreviousPage(std::int32_t currentPage, std::int32_t pageCount) {
    // The max keeps an empty book on page 0 instead of -1.
    return currentPage <= 0 ? std::max(pageCount - 1, 0) : currentPage - 1;
}

std::int32_t UnlockNumber(const Models::RecipesModel& recipe, std::int32_t levelsPerSeason) {
    // Unlock seasons count from 1: season 2, level 3 with ten levels a season gives 3 + 10 * 1 =
    // 13.
    return recipe.recipeUnlockLevel + levelsPerSeason * (recipe.recipeUnlockSeason - 1);
}

bool IsLocked(const Models::RecipesModel& recipe, std::int32_t seasonIndex, std::int32_t levelIndex,
              std::int32_t levelsPerSeason) {
    // At season index 1, level index 2 the player is at 2 + 10 + 1 = 13, so number 13 is open and
    // 14 locked.
    return levelIndex + seasonIndex * levelsPerSeason + 1 < UnlockNumber(recipe, levelsPerSeason);
}

}  // namespace Brisolo::UI::RecipeBookPages
