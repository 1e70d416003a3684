#pragma once
// Puts a level result into a restaurant's list: a result for a level already there is merged with it
// (the best of both), any other is appended.
#include <vector>

#include "game/progression/records/LevelSaveData.h"

namespace Brisolo::Managers {

void StoreLevelResult(std::vector<LevelSaveData>& list, LevelSaveData result);

}  // namespace Brisolo::Managers
