#pragma once
// The items (ingredient, status) a walk over process chains is expanding right now. Content never
// makes an item out of itself, so a repeat on the current path is a faulty chain: the walk is cut
// there (logged) and every other branch, repeats of an item on another path among them, is kept.
#include <utility>
#include <vector>

#include "game/content/ContentText.h"

namespace Brisolo::Managers {

class ChainPath {
public:
    // Answers false (logged) when the item is already on the path; otherwise adds it.
    bool Enter(const Models::Text& ingredientId, const Models::Text& status);
    void Leave() { path_.pop_back(); }

private:
    std::vector<std::pair<Models::Text, Models::Text>> path_;
};

}  // namespace Brisolo::Managers
