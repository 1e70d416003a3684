#pragma once
// A named set of process rules; a station runs the process its station record names. The queries
// look only at this process's rules, front to back in authored order, and answer copies.
#include <optional>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"
#include "game/content/ProcessRequirementsModel.h"

namespace Brisolo::Models {

struct ProcessModel {
    Text process;
    std::vector<ProcessRequirementsModel> processRequirements;

    // The last rule with that input; the empty rule on a miss.
    ProcessRequirementsModel GetProcessRequirement(const Text& ingredientId, const Text& status) const;
    // The last rule with that input and that processId; the empty rule on a miss.
    ProcessRequirementsModel GetProcessRequirement(const Text& ingredientId, const Text& status,
                                                   const Text& process) const;
    // Every rule with that input.
    std::vector<ProcessRequirementsModel> GetProcessRequirementList(const Text& ingredientId,
                                                                    const Text& status) const;
    // Every rule whose result is (ingredientID, recipeStatus): the rules that make that item.
    std::vector<ProcessRequirementsModel> GetRequirementsForRecipe(const Text& recipeStatus,
                                                                   const Text& ingredientID) const;
    bool HasProcessWithThisItem(const Text& ingredientId, const Text& status) const;
    // More than two rules result in that step id: the step needs more than a pair of items.
    bool CheckIfProcessNeedTwoRecipe(const Text& process) const;
    // The rule that starts an item's way through a multi-step station: it keeps the ingredient id.
    ProcessRequirementsModel GetFirstStepProcessRequirementForMultiStepStations(const Text& ingredientId,
                                                                                const Text& status) const;
    // The rule by which a second item joins the step of a first one.
    ProcessRequirementsModel GetProcessRequirementToNextIngredient(const Text& firstIngredient,
                                                                   const Text& status,
                                                                   const Text& nextIngredient,
                                                                   const Text& nextIngredientStatus) const;
    // When the two items can be mixed, the first item's rule as a one-rule list; none otherwise.
    std::optional<std::vector<ProcessRequirementsModel>> GetProcessRequirementByPair(
        const Text& ingredientId1, const Text& ingredientId2, const Text& status1, const Text& status2) const;
};
ENGINE_JSON_RECORD(ProcessModel, process, processRequirements)

}  // namespace Brisolo::Models
