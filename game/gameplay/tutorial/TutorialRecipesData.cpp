/*
 * Scans the authored lists in order and hands out pointers into them, so a result lasts only while
 * those lists stay unchanged; null means nothing was authored.
 */
#include "game/gameplay/tutorial/TutorialRecipesData.h"

#include <string_view>

namespace Brisolo::Gameplay {
namespace {

// Returns a view into the caller's text without copying it; a text of white space alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

// Both ids are trimmed at comparison, so "pasta " finds "pasta", and a blank id matches the first
// entry whose own id is blank.
const TutorialRecipe* TutorialRecipesData::ForRecipe(const std::string& recipeId) const {
    for (const TutorialRecipe& tutorial : tutorialRecipeList)
        if (Trimmed(tutorial.recipeID) == Trimmed(recipeId)) return &tutorial;
    return nullptr;
}

const TutorialRecipe* TutorialRecipesData::CustomFor(int season, int level) const {
    for (const TutorialRecipe& tutorial : tutorialRecipeList)
        if (tutorial.isCustomTutorial && tutorial.season == season && tutorial.level == level)
            return &tutorial;
    return nullptr;
}

const TutorialConversationKeys* TutorialRecipesData::ConversationFor(int season) const {
    const TutorialConversationKeys* found = nullptr;
    for (const TutorialConversationKeys& conversation : tutorialConversations)
        if (conversation.season == season) found = &conversation;
    return found;
}

}  // namespace Brisolo::Gameplay
