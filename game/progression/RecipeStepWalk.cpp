/*
 * Turns a recipe into the list of steps a player sees, from the finished dish back towards its
 * base ingredients. Both entry points run the same recursive walk, which looks up the requirements
 * that make an item, adds their stations and inputs, and then expands those inputs. The mode
 * decides how stations are named, whether two-input mixes branch, and where the walk stops. A
 * shared path of the items being expanded keeps content that refers back to itself from recursing
 * forever.
 */
#include "game/progression/RecipeStepWalk.h"

#include <optional>
#include <vector>

#include "game/progression/ChainPath.h"

namespace Brisolo::Managers::RecipeStepWalk {
namespace {

using Models::ProcessRequirementsModel;
using Models::StationsModel;
using Models::Text;
using Requirements = std::vector<ProcessRequirementsModel>;

enum class Mode { Display, Upgradables };

RecipeSteps IngredientStep(const Text& id, const Text& status) {
    RecipeSteps step;
    step.isIngredient = true;
    step.ingredientName = id;
    step.ingredientStatus = status;
    return step;
}

// Holds the inputs and the current path for one walk. It keeps references to the content and the
// picture lookup, so it must not outlive them; both entry points use it within a single
// expression.
class Walk {
public:
    Walk(const Models::RestaurantData& data, const PictureOf& pictureOf, Mode mode)
        : data_(data), pictureOf_(pictureOf), mode_(mode) {}

    RecipeStepStack FromRecipe(const Text& recipeId) {
        const Models::RecipesModel recipe = data_.GetRecipeById(recipeId);
        RecipeStepStack steps;
        RecipeSteps result = IngredientStep(recipe.ingredientId, recipe.ingredientStatus);
        // The dish is the first step and the only one marked as the result.
        result.isResult = true;
        steps.push_back(result);
        // A station that yields the result itself (a drink dispenser) is the whole chain.
        const StationsModel source =
            data_.GetStationsByIngredientAndStatus(recipe.ingredientId, recipe.ingredientStatus);
        if (source.IsValid()) {
            // Built by hand rather than through StationStep, so this station carries a name but no
            // picture.
            RecipeSteps station;
            station.stationName = NameOf(source);
            steps.push_back(station);
            return steps;
        }
        Expand(recipe.ingredientId, recipe.ingredientStatus, steps);
        return steps;
    }

private:
    // The same station is named by its object type for display and by its upgradable for the other
    // mode.
    const Text& NameOf(const StationsModel& station) const {
        return mode_ == Mode::Display ? station.objectType : station.upgradable;
    }

    RecipeSteps StationStep(const StationsModel& station) const {
        RecipeSteps step;
        step.stationName = NameOf(station);
        step.upgradableImageName = pictureOf_(station.upgradable);
        return step;
    }

    // True when the input is itself the result of a recipe with an id.
    bool MadeByRecipe(const ProcessRequirementsModel& r) const {
        return Models::IsPresentAndNotEmpty(
            data_.GetRecipeByIngredientAndStatus(r.ingredientId, r.ingredientStatus).id);
    }

    // Walks the requirements that make (id, status), unless the item repeats on the current path.
    void Expand(const Text& id, const Text& status, RecipeStepStack& steps) {
        const std::optional<Requirements> requirements = data_.GetProcessRequirementsByResult(id, status);
        if (!requirements || requirements->empty()) return;
        // Each successful Enter is paired with the Leave below. Without that Leave, an item used
        // on two separate branches would be expanded only on the first.
        if (!path_.Enter(id, status)) return;
        if (mode_ == Mode::Display)
            DisplayRequirements(*requirements, steps);
        else
            UpgradableRequirements(*requirements, steps);
        path_.Leave();
    }

    void DisplayRequirements(const Requirements& process, RecipeStepStack& steps) {
        // Two requirements that share a process are one station combining two inputs, so they
        // become a single step with a branch for each. Three inputs, or two with different
        // processes, go through the loop below as a flat list.
        if (process.size() == 2 && process[0].processId == process[1].processId) {
            const StationsModel station = data_.GetStationByProcessId(process[0].processId);
            RecipeSteps mix = StationStep(station);
            mix.multiProcess = true;
            mix.steps1 = OneInputOfMix(process[0]);
            mix.steps2 = OneInputOfMix(process[1]);
            steps.push_back(std::move(mix));
            return;
        }
        for (const ProcessRequirementsModel& r : process) {
            const StationsModel station = data_.GetStationByProcessId(r.processId);
            if (!station.IsValid()) continue;
            // An upgradable of "0" leaves the station out, but its input is still listed.
            if (station.upgradable != "0") steps.push_back(StationStep(station));
            steps.push_back(IngredientStep(r.ingredientId, r.ingredientStatus));
            // The walk stops at inputs that are dishes of their own.
            if (MadeByRecipe(r)) continue;
            // Only the presence of a list is tested. A list that is present but empty goes to
            // Expand, which adds nothing, and no base source is added either.
            if (data_.GetProcessRequirementsByResult(r.ingredientId, r.ingredientStatus)) {
                Expand(r.ingredientId, r.ingredientStatus, steps);
                continue;
            }
            PushBaseSource(r, steps);
        }
    }

    // The station a base ingredient comes from, when it has a picture to show.
    void PushBaseSource(const ProcessRequirementsModel& r, RecipeStepStack& steps) const {
        // An id or status of "0" names no real ingredient here, so no holder is looked up.
        if (r.ingredientId == "0" || r.ingredientStatus == "0") return;
        const StationsModel holder =
            data_.GetStationByIngredientIdAndStatus(r.ingredientId, r.ingredientStatus);
        if (!holder.IsValid()) return;
        RecipeSteps step = StationStep(holder);
        if (Models::NamesSomething(step.upgradableImageName)) steps.push_back(std::move(step));
    }

    // Builds one branch of a mix; a process without a valid station gives an empty branch. The
    // branch is expanded while the mixed item is still on the path, so neither side can lead back
    // into it.
    RecipeStepStack OneInputOfMix(const ProcessRequirementsModel& r) {
        RecipeStepStack steps;
        const StationsModel station = data_.GetStationByProcessId(r.processId);
        if (!station.IsValid()) return steps;
        // An input in the "wait" status shows its station before the ingredient and ends the
        // branch there, without being expanded.
        if (r.ingredientStatus == "wait") {
            steps.push_back(StationStep(station));
            steps.push_back(IngredientStep(r.ingredientId, r.ingredientStatus));
            return steps;
        }
        steps.push_back(IngredientStep(r.ingredientId, r.ingredientStatus));
        if (!MadeByRecipe(r)) Expand(r.ingredientId, r.ingredientStatus, steps);
        return steps;
    }

    // Unlike the display walk, this one goes on through inputs that are dishes of their own, keeps
    // two-input mixes flat and adds no source for base ingredients.
    void UpgradableRequirements(const Requirements& process, RecipeStepStack& steps) {
        for (const ProcessRequirementsModel& r : process) {
            const StationsModel station = data_.GetStationByProcessId(r.processId);
            if (!station.IsValid()) continue;
            if (station.upgradable != "0") steps.push_back(StationStep(station));
            steps.push_back(IngredientStep(r.ingredientId, r.ingredientStatus));
            Expand(r.ingredientId, r.ingredientStatus, steps);
        }
    }

    const Models::RestaurantData& data_;
    const PictureOf& pictureOf_;
    Mode mode_;
    // One path serves the whole recursion, so a repeated item is caught at whatever depth it
    // returns.
    ChainPath path_;
};

}  // namespace

RecipeStepStack DisplaySteps(const Models::RestaurantData& data, const Text& recipeId,
                             const PictureOf& pictureOf) {
    return Walk(data, pictureOf, Mode::Display).FromRecipe(recipeId);
}

RecipeStepStack UpgradableSteps(const Models::RestaurantData& data, const Text& recipeId,
                                const PictureOf& pictureOf) {
    return Walk(data, pictureOf, Mode::Upgradables).FromRecipe(recipeId);
}

}  // namespace Brisolo::Managers::RecipeStepWalk
