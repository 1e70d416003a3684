/*
 * Builds content records in memory so that a test can state its data in a line or two instead of
 * loading JSON. The leaf builders fill single rules, stations, recipes and level infos, and the
 * larger ones assemble these into processes, upgradables and seasons. Fields that no parameter
 * covers keep the defaults of their model type. Nothing is validated, so inconsistent records can
 * be built on purpose.
 */
#pragma once
// Small builders for content records in tests: only the fields a test is about.
#include <string>
#include <utility>
#include <vector>

#include "game/content/RestaurantData.h"

namespace content_test {

using namespace Brisolo::Models;

inline RecipesModel Recipe(std::string id, std::string ingredient, std::string status, int season = 1,
                           int level = 1, std::string type = "dish") {
    RecipesModel recipe;
    recipe.id = std::move(id);
    recipe.ingredientId = std::move(ingredient);
    recipe.ingredientStatus = std::move(status);
    recipe.recipeUnlockSeason = season;
    recipe.recipeUnlockLevel = level;
    recipe.recipeType = std::move(type);
    return recipe;
}

// The "0" defaults are the content's way of writing that a reference names nothing, so
// Station("trash") has no process, item or upgradable.
inline StationsModel Station(std::string type, Text process = "0", Text ingredient = "0", Text status = "0",
                             Text upgradable = "0") {
    StationsModel station;
    station.objectType = std::move(type);
    station.process = std::move(process);
    station.ingredientId = std::move(ingredient);
    station.ingredientStatus = std::move(status);
    station.upgradable = std::move(upgradable);
    return station;
}

inline ProcessRequirementsModel Rule(Text ingredient, Text status, Text step, Text resultIngredient,
                                     Text resultStatus, Text resultStep) {
    ProcessRequirementsModel rule;
    rule.ingredientId = std::move(ingredient);
    rule.ingredientStatus = std::move(status);
    rule.processId = std::move(step);
    // The arguments come as two triples in the same order, ingredient, status and step: first what
    // goes in, then what comes out.
    rule.processResult = {std::move(resultIngredient), std::move(resultStatus), std::move(resultStep)};
    return rule;
}

// A rule whose result carries the rule's own step id, as single-step processes are authored.
inline ProcessRequirementsModel Step(Text ingredient, Text status, Text step, Text resultIngredient,
                                     Text resultStatus) {
    // The step is passed twice, so the arguments are copied here rather than moved.
    return Rule(ingredient, status, step, resultIngredient, resultStatus, step);
}

inline ProcessModel Process(std::string name, std::vector<ProcessRequirementsModel> rules) {
    ProcessModel process;
    process.process = std::move(name);
    process.processRequirements = std::move(rules);
    return process;
}

inline UpgradableLevelInfo LevelInfo(std::string image, int slots = 1) {
    UpgradableLevelInfo info;
    info.upgradableImageName = std::move(image);
    info.slotsUnlocked = slots;
    return info;
}

// maxLevel and the number of level infos are independent, so a test can make them disagree.
// MakeUpgradable("oven", 1, 2) gets pictures "oven_0" and "oven_1" with 1 and 2 slots.
inline Upgradable MakeUpgradable(std::string key, int maxLevel, int levelInfos,
                                 UpgradableType type = UpgradableType::Station) {
    Upgradable upgradable;
    // The key is copied, not moved, because the picture names below are still built from it.
    upgradable.key = key;
    upgradable.maxLevel = maxLevel;
    upgradable.upgradableType = type;
    for (int level = 0; level < levelInfos; ++level)
        upgradable.upgradeLevelInfos.push_back(LevelInfo(key + "_" + std::to_string(level), level + 1));
    return upgradable;
}

inline SeasonModel Season(int levels, int firstStageTime = 0) {
    SeasonModel season;
    for (int index = 0; index < levels; ++index) {
        SeasonLevel level;
        // Consecutive stage times make each level recognisable: Season(3, 10) has levels with
        // times 10, 11 and 12.
        level.stageTimeNormalMode = firstStageTime + index;
        season.levels.push_back(level);
    }
    return season;
}

inline std::vector<std::string> Ids(const std::vector<RecipesModel>& recipes) {
    std::vector<std::string> ids;
    // A placeholder keeps the list as long as the input, so positions still match when an id is
    // absent.
    for (const auto& recipe : recipes) ids.push_back(recipe.id.value_or("(absent)"));
    return ids;
}

}  // namespace content_test
