#pragma once
// One (input ingredient, input status, process id) combination that the current level allows.
#include "game/content/ContentText.h"

namespace Brisolo::Managers {

struct RecipeProcess {
    Models::Text ingridientId;
    Models::Text statusId;
    Models::Text processID;
};

}  // namespace Brisolo::Managers
