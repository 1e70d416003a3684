/*
 * Answers the content queries by scanning the restaurant's lists, with each match rule handed as a
 * lambda to shared search helpers. When several entries match, the helper decides which one wins,
 * so swapping LastMatch for FirstMatch changes results wherever content holds duplicates. The
 * upgradable queries build on each other: filter by type, drop the maxed ones, then pick one at
 * random. Player levels and random numbers come in as callbacks, so the record itself holds no
 * player state.
 */
#include "game/content/RestaurantData.h"

#include "game/content/ContentIndexOutOfRange.h"
#include "game/content/ContentSearch.h"

namespace Brisolo::Models {

using detail::AllMatches;
using detail::FirstMatch;
using detail::LastMatch;

namespace {

// The season must match exactly, while the level is a lower bound. A recipe with season 2 and
// level 3 passes for level 5 of season 2, but not for level 5 of season 3.
bool RecipeAvailableInSeason(const RecipesModel& recipe, std::int32_t level, std::int32_t season) {
    return recipe.recipeUnlockSeason == season && recipe.recipeUnlockLevel <= level;
}

}  // namespace

RecipesModel RestaurantData::GetRecipeById(const Text& recipeIde) const {
    return LastMatch(recipes, [&](const RecipesModel& recipe) { return recipe.id == recipeIde; });
}

RecipesModel RestaurantData::GetRecipeByIngredientAndStatus(const Text& ingredientId,
                                                            const Text& status) const {
    return LastMatch(recipes, [&](const RecipesModel& recipe) {
        return recipe.ingredientId == ingredientId && recipe.ingredientStatus == status;
    });
}

// Answers the recipe itself, not a yes or no: a caller learns that none exists by getting the
// empty record.
RecipesModel RestaurantData::CheckIfRecipeExist(const Text& ingredientId, const Text& status) const {
    return GetRecipeByIngredientAndStatus(ingredientId, status);
}

// Ignores the status, so when one ingredient is listed once per status this answers the last of
// those entries. Use GetIngredientByIdAndStatus when the status matters.
IngredientsModel RestaurantData::GetIngredient(const Text& ingredientId) const {
    return LastMatch(ingredients, [&](const IngredientsModel& ingredient) {
        return ingredient.ingredientId == ingredientId;
    });
}

IngredientsModel RestaurantData::GetIngredientByIdAndStatus(const Text& ingredientId,
                                                            const Text& status) const {
    return LastMatch(ingredients, [&](const IngredientsModel& ingredient) {
        return ingredient.ingredientId == ingredientId && ingredient.ingredientStatus == status;
    });
}

ProcessModel RestaurantData::GetProcessByName(const Text& name) const {
    return LastMatch(process, [&](const ProcessModel& candidate) { return candidate.process == name; });
}

StationsModel RestaurantData::GetStationByType(const Text& type) const {
    return LastMatch(stations, [&](const StationsModel& station) { return station.objectType == type; });
}

StationsModel RestaurantData::GetStationByUpgradableId(const Text& upgradableId) const {
    return LastMatch(stations,
                     [&](const StationsModel& station) { return station.upgradable == upgradableId; });
}

StationsModel RestaurantData::GetStationByProcess(const Text& processName) const {
    return LastMatch(stations, [&](const StationsModel& station) { return station.process == processName; });
}

// Tests the same pair as GetStationByIngredientIdAndStatus but from the other end: with matches at
// indexes 1 and 4, this one answers 4 and that one answers 1.
StationsModel RestaurantData::GetStationsByIngredientAndStatus(const Text& ingredientId,
                                                               const Text& status) const {
    return LastMatch(stations, [&](const StationsModel& station) {
        return station.ingredientStatus == status && station.ingredientId == ingredientId;
    });
}

UpgradableLevelInfo RestaurantData::GetUpgradableLevelInfo(const Text& upgradableId,
                                                           std::int32_t level) const {
    // Stays the default record when no upgradable has the key. With two entries of the same key
    // holding 3 and 5 level infos, level 4 throws on the first, although the second could answer
    // it.
    UpgradableLevelInfo answer;
    // Every upgradable of the key is indexed, not only the last: a short earlier one is a content error.
    for (const Upgradable& upgradable : upgradables)
        if (upgradable.key == upgradableId)
            answer = ContentAt(upgradable.upgradeLevelInfos, level, "upgrade level");
    return answer;
}

StationsModel RestaurantData::GetStationByIngredientIdAndStatus(const Text& ingredientId,
                                                                const Text& ingredientStatus) const {
    return FirstMatch(stations, [&](const StationsModel& station) {
        return station.ingredientId == ingredientId && station.ingredientStatus == ingredientStatus;
    });
}

std::optional<std::vector<ProcessRequirementsModel>> RestaurantData::GetProcessRequirementsByResult(
    const Text& ingredientId, const Text& status) const {
    for (const ProcessModel& candidate : process) {
        // GetRequirementsForRecipe takes the status first and the ingredient second, the reverse
        // of this method. Both are Text, so a swapped call would still compile.
        auto rules = candidate.GetRequirementsForRecipe(status, ingredientId);
        if (!rules.empty()) return rules;
    }
    // An empty rule list is skipped above, so a caller that gets a value can rely on at least one
    // rule being in it.
    return std::nullopt;
}

StationsModel RestaurantData::GetStationByProcessId(const Text& processId) const {
    // Works in two steps: the first rule with this result names a process, then
    // GetStationByProcess finds the last station running it. The search ends at that rule even if
    // no station runs the process, and the answer is then the empty record.
    for (const ProcessModel& candidate : process)
        for (const ProcessRequirementsModel& rule : candidate.processRequirements)
            if (rule.processResult.processId == processId) return GetStationByProcess(candidate.process);
    return {};
}

std::vector<RecipesModel> RestaurantData::GetRecipesByLevel(std::int32_t level, std::int32_t season) const {
    return AllMatches(
        recipes, [&](const RecipesModel& recipe) { return RecipeAvailableInSeason(recipe, level, season); });
}

// Earlier seasons count in full, whatever their unlock level. For season 3, level 2, a recipe of
// season 2, level 9 is included, one of season 3, level 2 is too, and one of season 3, level 4 is
// not.
std::vector<RecipesModel> RestaurantData::GetAllRecipesByLevel(std::int32_t level,
                                                               std::int32_t season) const {
    return AllMatches(recipes, [&](const RecipesModel& recipe) {
        return recipe.recipeUnlockSeason < season || RecipeAvailableInSeason(recipe, level, season);
    });
}

std::vector<RecipesModel> RestaurantData::GetCustomRecipesByLevel(std::int32_t level,
                                                                  std::int32_t season) const {
    return AllMatches(customRecipes, [&](const RecipesModel& recipe) {
        return RecipeAvailableInSeason(recipe, level, season);
    });
}

std::vector<Upgradable> RestaurantData::GetUpgradablesByType(UpgradableType type) const {
    return AllMatches(upgradables,
                      [&](const Upgradable& upgradable) { return upgradable.upgradableType == type; });
}

// Filters the list it is given, not the record's own upgradables, so callers can narrow it first.
// With maxLevel 3, an item at level 2 stays and one at level 3 drops out. `levelOf` must hold a
// callable, since calling an empty std::function throws.
std::vector<Upgradable> RestaurantData::GetNotMaxedUpgradables(const std::vector<Upgradable>& candidates,
                                                               const std::string& restaurantId,
                                                               const UpgradableLevelLookup& levelOf) const {
    return AllMatches(candidates, [&](const Upgradable& upgradable) {
        return levelOf(restaurantId, upgradable.key) < upgradable.maxLevel;
    });
}

Upgradable RestaurantData::GetRandomUpgradableNotMaxedByType(UpgradableType type,
                                                             const std::string& restaurantId,
                                                             const UpgradableLevelLookup& levelOf,
                                                             const RandomIndex& randomIndex) const {
    const auto candidates = GetNotMaxedUpgradables(GetUpgradablesByType(type), restaurantId, levelOf);
    // Must come before the draw: with a count of 0 there is no index that `randomIndex` could
    // validly return.
    if (candidates.empty()) return {};
    return ContentAt(candidates, randomIndex(static_cast<std::int32_t>(candidates.size())),
                     "random upgradable");
}

SeasonModel RestaurantData::GetSeasonModel(std::int32_t season) const {
    return ContentAt(seasons, season, "season");
}

// The season is resolved first, so a bad season index throws before the level is looked at. Both
// count from 0: the first level of the second season is (1, 0).
SeasonLevel RestaurantData::GetSeasonLevel(std::int32_t season, std::int32_t level) const {
    return ContentAt(ContentAt(seasons, season, "season").levels, level, "level");
}

// Totals the levels over all seasons: seasons of 10, 10 and 5 levels give 25.
std::int32_t RestaurantData::GetLevelCount() const {
    std::int32_t count = 0;
    for (const SeasonModel& season : seasons) count += static_cast<std::int32_t>(season.levels.size());
    return count;
}

}  // namespace Brisolo::Models
