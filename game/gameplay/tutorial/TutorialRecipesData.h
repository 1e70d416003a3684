#pragma once
// A restaurant's authored tutorials: the step lists by recipe (or by season and level for a custom
// tutorial) and the owner's lines at each season's first level.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/gameplay/tutorial/TutorialStep.h"

namespace Brisolo::Gameplay {

struct TutorialRecipe {
    std::string recipeID;
    bool isCustomTutorial = false;  // started by season and level instead of by recipe
    int season = 0;                 // from 0
    int level = 0;                  // from 0
    std::vector<TutorialStep> steps;
};
ENGINE_JSON_RECORD(TutorialRecipe, recipeID, isCustomTutorial, season, level, steps)

struct TutorialConversationKeys {
    int season = 0;  // from 0
    std::vector<std::string> conversationKeys;
    std::vector<OwnerHappyness> ownerHappynesses;  // one per line
};
ENGINE_JSON_RECORD(TutorialConversationKeys, season, conversationKeys, ownerHappynesses)

struct TutorialRecipesData {
    std::string restauranttId;
    std::vector<TutorialRecipe> tutorialRecipeList;
    std::vector<TutorialConversationKeys> tutorialConversations;

    // The first tutorial taught for the recipe; ids match with surrounding white space trimmed.
    const TutorialRecipe* ForRecipe(const std::string& recipeId) const;
    // The first custom tutorial of that season and level.
    const TutorialRecipe* CustomFor(int season, int level) const;
    // The season's first-level lines: the last entry for the season wins.
    const TutorialConversationKeys* ConversationFor(int season) const;
};
ENGINE_JSON_RECORD(TutorialRecipesData, restauranttId, tutorialRecipeList, tutorialConversations)

}  // namespace Brisolo::Gameplay
