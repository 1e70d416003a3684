/*
 * Answers which rules apply to an item by linear scans over one process's rule list, changing
 * nothing. Single-rule lookups mostly let the last match win, whereas the pair query stops at the
 * first, so the authored order of rules decides ties. Rules are joined into steps by comparing
 * their processId, while the step-size check counts the ids carried by results instead.
 */
#include "game/content/ProcessModel.h"

#include <algorithm>

#include "game/content/ContentSearch.h"

namespace Brisolo::Models {

using detail::AllMatches;
using detail::LastMatch;

ProcessRequirementsModel ProcessModel::GetProcessRequirement(const Text& ingredientId,
                                                             const Text& status) const {
    return LastMatch(processRequirements, [&](const ProcessRequirementsModel& rule) {
        return rule.HasInput(ingredientId, status);
    });
}

ProcessRequirementsModel ProcessModel::GetProcessRequirement(const Text& ingredientId, const Text& status,
                                                             const Text& process) const {
    return LastMatch(processRequirements, [&](const ProcessRequirementsModel& rule) {
        return rule.HasInput(ingredientId, status) && rule.processId == process;
    });
}

std::vector<ProcessRequirementsModel> ProcessModel::GetProcessRequirementList(const Text& ingredientId,
                                                                              const Text& status) const {
    return AllMatches(processRequirements, [&](const ProcessRequirementsModel& rule) {
        return rule.HasInput(ingredientId, status);
    });
}

std::vector<ProcessRequirementsModel> ProcessModel::GetRequirementsForRecipe(const Text& recipeStatus,
                                                                             const Text& ingredientID) const {
    return AllMatches(processRequirements, [&](const ProcessRequirementsModel& rule) {
        return rule.HasResult(ingredientID, recipeStatus);
    });
}

bool ProcessModel::HasProcessWithThisItem(const Text& ingredientId, const Text& status) const {
    return std::any_of(
        processRequirements.begin(), processRequirements.end(),
        [&](const ProcessRequirementsModel& rule) { return rule.HasInput(ingredientId, status); });
}

// Counts rules by the step id on their result, not by the step they belong to. Two such rules give
// false, three give true.
bool ProcessModel::CheckIfProcessNeedTwoRecipe(const Text& process) const {
    const auto resulting = std::count_if(
        processRequirements.begin(), processRequirements.end(),
        [&](const ProcessRequirementsModel& rule) { return rule.processResult.processId == process; });
    return resulting > 2;
}

ProcessRequirementsModel ProcessModel::GetFirstStepProcessRequirementForMultiStepStations(
    const Text& ingredientId, const Text& status) const {
    const ProcessRequirementsModel rule =
        LastMatch(processRequirements, [&](const ProcessRequirementsModel& candidate) {
            return candidate.HasInput(ingredientId, status) &&
                   candidate.processResult.ingredientId == ingredientId;
        });
    // Tested only after the last candidate is chosen, so a rejection gives the empty rule without
    // falling back to an earlier candidate. A miss ends up empty whichever way this check goes.
    if (CheckIfProcessNeedTwoRecipe(rule.processId)) return {};
    return rule;
}

ProcessRequirementsModel ProcessModel::GetProcessRequirementToNextIngredient(
    const Text& firstIngredient, const Text& status, const Text& nextIngredient,
    const Text& nextIngredientStatus) const {
    // The step mates of every rule of the first item, in order; a step reached twice is looked at twice,
    // which cannot change which rule is the last match.
    const ProcessRequirementsModel* found = nullptr;
    // The outer order outranks the position of the mate. If the first item has rules 0 (step a)
    // and 1 (step b), with mates at 3 (step a) and 2 (step b), the answer is rule 2, because step
    // b is visited later.
    for (const ProcessRequirementsModel& own : processRequirements) {
        if (!own.HasInput(firstIngredient, status)) continue;
        for (const ProcessRequirementsModel& mate : processRequirements)
            if (mate.processId == own.processId && mate.HasInput(nextIngredient, nextIngredientStatus))
                found = &mate;
    }
    return found ? *found : ProcessRequirementsModel{};
}

std::optional<std::vector<ProcessRequirementsModel>> ProcessModel::GetProcessRequirementByPair(
    const Text& ingredientId1, const Text& ingredientId2, const Text& status1, const Text& status2) const {
    const auto second = GetProcessRequirementList(ingredientId2, status2);
    // Unlike the lookups above, the earliest rule of the first item that shares a step with the
    // second wins. Asking for the same item twice pairs a rule with itself, since nothing excludes
    // it from the second list.
    for (const ProcessRequirementsModel& first : processRequirements) {
        if (!first.HasInput(ingredientId1, status1)) continue;
        const bool paired = std::any_of(
            second.begin(), second.end(),
            [&](const ProcessRequirementsModel& partner) { return partner.processId == first.processId; });
        if (paired) return std::vector<ProcessRequirementsModel>{first};
    }
    return std::nullopt;
}

}  // namespace Brisolo::Models
