#pragma once
// One process rule: an input item (ingredient in a status), the step it belongs to, and its result.
#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"
#include "game/content/ProcessResultsModel.h"

namespace Brisolo::Models {

struct ProcessRequirementsModel {
    Text ingredientId;
    Text ingredientStatus;
    Text processId;  // rules of one step share it: the two inputs of a mix, the items of a multi-step
    ProcessResultsModel processResult;

    bool IsValid() const { return IsPresentAndNotEmpty(ingredientId); }
    bool HasInput(const Text& id, const Text& status) const {
        return ingredientId == id && ingredientStatus == status;
    }
    bool HasResult(const Text& id, const Text& status) const {
        return processResult.ingredientId == id && processResult.ingredientStatus == status;
    }
};
ENGINE_JSON_RECORD(ProcessRequirementsModel, ingredientId, ingredientStatus, processId, processResult)

}  // namespace Brisolo::Models
