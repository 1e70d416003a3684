#pragma once
// The item a process rule turns its input into, and the step id the result carries.
#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct ProcessResultsModel {
    Text ingredientId;
    Text ingredientStatus;
    Text processId;  // the station that makes a step id is the one whose process has a rule with this result
                     // id
};
ENGINE_JSON_RECORD(ProcessResultsModel, ingredientId, ingredientStatus, processId)

}  // namespace Brisolo::Models
