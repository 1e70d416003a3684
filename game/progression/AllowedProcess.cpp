/*
 * Collects the processing steps behind a level's recipes by walking the chains backwards, from
 * each finished item to its inputs. AllowedProcessFor looks up the rules that make a recipe;
 * Follow records each rule and, through Expand, goes on to the rules that make its input. One Walk
 * serves all the recipes, so the answer grows in recipe order.
 */
#include "game/progression/AllowedProcess.h"

#include <utility>

#include "game/progression/ChainPath.h"

namespace Brisolo::Managers {
namespace {

using Models::ProcessRequirementsModel;
using Models::Text;

class Walk {
public:
    explicit Walk(const Models::RestaurantData& data) : data_(data) {}

    // The rules of every process, in process order, whose result is (ingredientId, status).
    std::vector<ProcessRequirementsModel> RulesMaking(const Text& ingredientId, const Text& status) const {
        std::vector<ProcessRequirementsModel> rules;
        for (const Models::ProcessModel& process : data_.process) {
            auto found = process.GetRequirementsForRecipe(status, ingredientId);
            rules.insert(rules.end(), found.begin(), found.end());
        }
        return rules;
    }

    // Appends each rule and, depth first, the rules that make its input.
    void Follow(const std::vector<ProcessRequirementsModel>& rules) {
        for (const ProcessRequirementsModel& rule : rules) {
            answer.push_back({rule.ingredientId, rule.ingredientStatus, rule.processId});
            Expand(rule.ingredientId, rule.ingredientStatus);
        }
    }

    std::vector<RecipeProcess> answer;

private:
    void Expand(const Text& ingredientId, const Text& status) {
        // An item still being expanded further up ends this branch; Follow has already recorded
        // the step that led here. An item that no process makes ends it too, with an empty rule
        // list.
        if (!path_.Enter(ingredientId, status)) return;
        Follow(RulesMaking(ingredientId, status));
        // Undoes the successful Enter above; without it a sibling branch that needs the same item
        // would be taken for a loop.
        path_.Leave();
    }

    const Models::RestaurantData& data_;
    ChainPath path_;
};

}  // namespace

std::vector<RecipeProcess> AllowedProcessFor(const Models::RestaurantData& data, std::int32_t level,
                                             std::int32_t season) {
    Walk walk(data);
    for (const Models::RecipesModel& recipe : data.GetAllRecipesByLevel(level, season))
        walk.Follow(walk.RulesMaking(recipe.ingredientId, recipe.ingredientStatus));
    // A member is not moved implicitly on return, so the move spares a copy of the list.
    return std::move(walk.answer);
}

}  // namespace Brisolo::Managers
