/*
 * Tracks the open items of a chain walk as a stack, where each Enter that answers true needs one
 * matching Leave.
 */
#include "game/progression/ChainPath.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Brisolo::Managers {

bool ChainPath::Enter(const Models::Text& ingredientId, const Models::Text& status) {
    std::pair<Models::Text, Models::Text> item{ingredientId, status};
    // Both parts must match: the same ingredient in another status is a different item and may
    // follow.
    if (std::find(path_.begin(), path_.end(), item) != path_.end()) {
        engine::Log::Error("Process chain loops at ingredient \"{}\" in status \"{}\"",
                           ingredientId.value_or(""), status.value_or(""));
        return false;
    }
    path_.push_back(std::move(item));
    return true;
}

}  // namespace Brisolo::Managers
